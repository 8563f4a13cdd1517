# SPDX-License-Identifier: MIT
# Qt built with reduced relocations tells its classes apart by the address of their metaobjects,
# so the code that uses it must reach Qt's data through the global offset table and never take
# copies of it: Qt's targets compile their users with -fPIC, not -fPIE. With link-time
# optimisation the code is generated again when linking, with the link's flags, which for a
# position-independent program end in -fPIE; -fPIC among the libraries comes after it and holds.
get_target_property(nimbrel_qt_code_model Qt6::Core INTERFACE_COMPILE_OPTIONS)
if("-fPIC" IN_LIST nimbrel_qt_code_model)
    target_link_libraries(Qt6::Core INTERFACE -fPIC)
endif()
