# SPDX-License-Identifier: MIT
# Checks that every folder of src/ includes only its own files and folders on lower floors, and
# that only the ground floors speak to the operating system (its headers, its #ifdefs), and that
# the folders of logic, which the command line links alone, include nothing of Qt's graphical
# modules.
#   cmake -DSOURCE_DIR=src "-DGUI_HEADER_DIRS=…/QtGui;…/QtWidgets" -P CheckFloors.cmake

cmake_minimum_required(VERSION 3.25)

# Lowest first; folders on one floor are separated by commas and do not include each other.
set(floors
    "numbers,system,geometry"
    "settings"
    "desktop"
    "widgets"
    "calculators,reference,timetools"
    "stations"
    "observations,sounding,fetch"
    "observationwindow,soundingwindow,network"
    "app,cli")
set(ground_floors numbers system settings desktop widgets)
set(logic_folders numbers system geometry settings stations observations sounding fetch)

# Every header of the graphical modules, by the names a source may include it under.
set(gui_headers "")
foreach(dir IN LISTS GUI_HEADER_DIRS)
    get_filename_component(module "${dir}" NAME)
    file(GLOB names RELATIVE "${dir}" "${dir}/Q*")
    foreach(name IN LISTS names)
        list(APPEND gui_headers "${name}" "${module}/${name}")
    endforeach()
    list(APPEND gui_headers "${module}")
endforeach()
if(NOT gui_headers)
    message(FATAL_ERROR "no header of Qt's graphical modules found in '${GUI_HEADER_DIRS}'")
endif()

set(floor 0)
foreach(entry IN LISTS floors)
    string(REPLACE "," ";" folders "${entry}")
    foreach(folder IN LISTS folders)
        set(floor_of_${folder} ${floor})
    endforeach()
    math(EXPR floor "${floor} + 1")
endforeach()

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
set(faults "")
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
foreach(source IN LISTS sources)
    string(REGEX MATCH "^[^/]+" folder "${source}")
    if(NOT DEFINED floor_of_${folder})
        list(APPEND faults "${source}: the folder ${folder} has no floor")
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^#include \"[^/\"]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^/\"]+)/.*" "\\1" target "${line}")
        if(target STREQUAL folder)
            continue()
        endif()
        if(NOT DEFINED floor_of_${target})
            list(APPEND faults "${source}: ${line}: no such folder")
        elseif(NOT floor_of_${target} LESS floor_of_${folder})
            list(APPEND faults "${source}: ${line}: ${target} is not below ${folder}")
        endif()
    endforeach()
    if(folder IN_LIST logic_folders)
        file(STRINGS "${SOURCE_DIR}/${source}" qt_lines REGEX "^#include <Q")
        foreach(line IN LISTS qt_lines)
            string(REGEX REPLACE "^#include <([^>]+)>.*" "\\1" header "${line}")
            if(header IN_LIST gui_headers)
                list(APPEND faults "${source}: ${line}: ${folder} is logic, which draws nothing")
            endif()
        endforeach()
    endif()
    if(NOT folder IN_LIST ground_floors)
        file(STRINGS "${SOURCE_DIR}/${source}" system_lines
             REGEX "^#include <[^>]+\\.h>|^#[ \t]*if.*(Q_OS_|_WIN32|__linux__|__APPLE__)")
        foreach(line IN LISTS system_lines)
            list(APPEND faults "${source}: ${line}: only the ground floors speak to the system")
        endforeach()
    endif()
endforeach()

if(faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "Includes that break the floors:\n${report}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources keep to their floors")
