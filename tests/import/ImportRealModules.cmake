# Test fixture: makes the Versora modules of Debian's SWORD modules in
# MODULE_DIR with versora-tool, each only when it is missing or older than the
# tool. Settings (the generated module password) go to CONFIG_DIR, never to
# the user's own settings.
#   cmake -DTOOL=... -DMODULE_DIR=... -DCONFIG_DIR=... -P ImportRealModules.cmake
set(modules
    engKJV2006eb KJV
    engWEB2015eb WEB
    StrongsGreek Greek
    StrongsHebrew Hebrew)

file(MAKE_DIRECTORY "${MODULE_DIR}" "${CONFIG_DIR}")
while(modules)
    list(POP_FRONT modules source code)
    set(module "${MODULE_DIR}/${code}.vrd")
    if(EXISTS "${module}" AND NOT "${TOOL}" IS_NEWER_THAN "${module}")
        message(STATUS "${code}.vrd is up to date")
        continue()
    endif()
    message(STATUS "Importing ${source} as ${code}.vrd")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "XDG_CONFIG_HOME=${CONFIG_DIR}"
                "${TOOL}" import ${source} ${code} --modules "${MODULE_DIR}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "versora-tool import ${source} ${code} failed: ${result}")
    endif()
endwhile()
