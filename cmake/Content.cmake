# The game reads content/ where it is. What has to be generated from it goes to a second content folder:
# each script in tools/generate/ is run as `script CONTENT_FOLDER OUTPUT_FOLDER` whenever its input changes.
set(generated_content ${PROJECT_BINARY_DIR}/content)
add_custom_target(content)

function(generate_content script input_folder)
    set(generator ${PROJECT_SOURCE_DIR}/tools/generate/${script}.py)
    file(GLOB scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/generate/${script}*.py)
    if(NOT scripts) # SCAFFOLD
        return()
    endif()
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/${input_folder}/*)
    # The list of inputs is an input too, so that removing a file is noticed.
    file(CONFIGURE OUTPUT ${script}.inputs CONTENT "${inputs}")
    add_custom_command(OUTPUT ${script}.stamp
        COMMAND Python3::Interpreter -B ${generator} ${PROJECT_SOURCE_DIR}/content ${generated_content}
        COMMAND ${CMAKE_COMMAND} -E touch ${script}.stamp
        DEPENDS ${scripts} ${inputs} ${PROJECT_BINARY_DIR}/${script}.inputs
        COMMENT "Generating ${script}")
    add_custom_target(content_${script} DEPENDS ${script}.stamp)
    add_dependencies(content content_${script})
endfunction()

generate_content(tables data)
generate_content(sounds sounds)
