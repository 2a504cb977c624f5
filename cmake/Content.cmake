# The game reads content/ where it is. What has to be generated from it goes to a second content folder:
# each script in tools/generate/ is run as `script CONTENT_FOLDER OUTPUT_FOLDER` whenever its input changes.
set(generated_content ${PROJECT_BINARY_DIR}/content)
add_custom_target(content)

# Further arguments are the folders of content/ that the script reads.
function(generate_content script)
    set(generator ${PROJECT_SOURCE_DIR}/tools/generate/${script}.py)
    file(GLOB scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/generate/${script}*.py)
    list(TRANSFORM ARGN REPLACE ".+" "${PROJECT_SOURCE_DIR}/content/\\0/*" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${patterns})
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

generate_content(tables data maps views sounds)
generate_content(sounds sounds)

# The headers of the term catalogue are written while configuring, so that they exist before anything compiles.
set(term_generator ${PROJECT_SOURCE_DIR}/tools/generate/terms.py)
set(term_catalogue ${PROJECT_SOURCE_DIR}/content/text/catalogue.txt)
set(generated_headers ${PROJECT_BINARY_DIR}/include)
execute_process(COMMAND ${Python3_EXECUTABLE} -B ${term_generator} ${term_catalogue} ${generated_headers}
    COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${term_generator} ${term_catalogue}
    ${PROJECT_SOURCE_DIR}/tools/generate/headers.py)

# So are the headers of the panel ids, one per panel, from the list of panels.
set(panel_id_generator ${PROJECT_SOURCE_DIR}/tools/generate/panel_ids.py)
set(panel_list ${PROJECT_SOURCE_DIR}/content/data/gui_panels/panels.py)
execute_process(COMMAND ${Python3_EXECUTABLE} -B ${panel_id_generator} ${panel_list} ${generated_headers}
    COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${panel_id_generator} ${panel_list})
