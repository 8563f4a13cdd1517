# SPDX-License-Identifier: MIT
# Brings each language's .po file up to date with the gathered English texts: cmake -DPOT=...
# -DPO_FILES=a.po;b.po -DMSGMERGE=msgmerge -P MergePo.cmake
foreach(po IN LISTS PO_FILES)
    execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --no-location ${po} ${POT}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
