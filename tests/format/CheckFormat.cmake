# SPDX-License-Identifier: MIT
# Every C++ source of the tree is laid out as .clang-format asks: its folders of sources hold no
# build output, in a clone as in a source package, which has no git to list them.
#   cmake -DSOURCE_DIR=... -DCLANG_FORMAT=... -P CheckFormat.cmake
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format is missing: ./dev.sh installs it")
endif()
set(sources "")
foreach(folder IN ITEMS src tests bench data)
    file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
endforeach()
list(LENGTH sources count)
if(count EQUAL 0)
    message(FATAL_ERROR "no C++ sources under ${SOURCE_DIR}")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "these files need clang-format -i (above)")
endif()
message(STATUS "${count} files laid out as .clang-format asks")
