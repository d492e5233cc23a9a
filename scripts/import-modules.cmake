# Makes the Versora modules of Debian's SWORD modules with versora-tool:
# KJV.vrd, WEB.vrd, Greek.vrd and Hebrew.vrd in MODULE_DIR, and SpaRV.vrd,
# Naves.vrd and the commentaries MHCC.vrd, Scofield.vrd and TDavid.vrd when
# their SWORD modules (sword-text-sparv, sword-dict-naves, sword-comm-mhcc,
# sword-comm-scofield, sword-comm-tdavid) are installed; each only when it is missing or `versora-tool verify` finds it
# unsound (a module of an older format included), or, with REFRESH, also when
# it is older than the tool.
# CONFIG_DIR, when given, replaces the user's configuration folder, so that
# the module password a test run generates stays out of the user's settings.
#
#   cmake -DTOOL=build/tools/versora-tool -DMODULE_DIR=build [-DREFRESH=ON]
#         [-DCONFIG_DIR=...] -P scripts/import-modules.cmake
set(required_modules
    engKJV2006eb KJV
    engWEB2015eb WEB
    StrongsGreek Greek
    StrongsHebrew Hebrew)
set(optional_modules
    spaRV1909eb SpaRV
    Nave Naves
    MHCC MHCC
    Scofield Scofield
    TDavid TDavid)

set(environment)
if(CONFIG_DIR)
    file(MAKE_DIRECTORY "${CONFIG_DIR}")
    set(environment "XDG_CONFIG_HOME=${CONFIG_DIR}")
endif()
file(MAKE_DIRECTORY "${MODULE_DIR}")

# Imports each SOURCE CODE pair of the list. A missing SWORD module fails the
# script when REQUIRED, and is passed over otherwise: then the importer's
# messages are read, and shown only afterwards.
function(import_modules required)
    set(modules ${ARGN})
    set(errors)
    set(capture)
    if(NOT required)
        set(capture ERROR_VARIABLE errors)
    endif()
    while(modules)
        list(POP_FRONT modules source code)
        set(module "${MODULE_DIR}/${code}.vrd")
        if(EXISTS "${module}" AND NOT (REFRESH AND "${TOOL}" IS_NEWER_THAN "${module}"))
            execute_process(
                COMMAND ${CMAKE_COMMAND} -E env ${environment} "${TOOL}" verify "${module}"
                RESULT_VARIABLE sound OUTPUT_QUIET ERROR_QUIET)
            if(sound EQUAL 0)
                message(STATUS "${code}.vrd is there")
                continue()
            endif()
            message(STATUS "${code}.vrd is older or damaged: making it again")
        endif()
        message(STATUS "Making ${code}.vrd from the SWORD module ${source}")
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env ${environment}
                    "${TOOL}" import ${source} ${code} --modules "${MODULE_DIR}"
            RESULT_VARIABLE result
            ${capture})
        if(NOT result EQUAL 0 AND errors MATCHES "there is no SWORD module named")
            message(STATUS "${code}.vrd left out: the SWORD module ${source} is not installed")
            continue()
        endif()
        if(errors)
            message("${errors}")
        endif()
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "versora-tool import ${source} ${code} failed")
        endif()
    endwhile()
endfunction()

import_modules(TRUE ${required_modules})
import_modules(FALSE ${optional_modules})
