# Run by CPack on the staged files, before the package is made.
cmake_policy(SET CMP0109 NEW) # a program must be executable to be found

# Without dpkg-shlibdeps CPack leaves out the package's library dependencies, and says so only
# in passing; without `file` it cannot tell which files to give it.
foreach(tool dpkg-shlibdeps file strip)
    find_program(path_of_${tool} ${tool})
    if(NOT path_of_${tool})
        message(FATAL_ERROR "Packaging needs ${tool} (Debian packages dpkg-dev, file, binutils).")
    endif()
endforeach()

# As dh_strip does: no symbols, no comment or note sections.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS programs)
    execute_process(
        COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded
            "${program}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
