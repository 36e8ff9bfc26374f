# Run by CTest: -DBUILD_DIR=<build folder> -DKEEPS=<target> -DDROPS=<target>.
# The probe that keeps the result must build, so that the refusal of the one
# that drops it is the build's doing and not a broken probe.
function(build_probe target result output)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(${result} ${code} PARENT_SCOPE)
    set(${output} "${out}" PARENT_SCOPE)
endfunction()

build_probe(${KEEPS} kept kept_output)
if(NOT kept EQUAL 0)
    message(FATAL_ERROR "The probe that keeps the result does not build:\n${kept_output}")
endif()

build_probe(${DROPS} dropped dropped_output)
if(dropped EQUAL 0)
    message(FATAL_ERROR "A dropped result of a write built: the build does not refuse it.")
endif()
if(NOT dropped_output MATCHES "unused-result")
    message(FATAL_ERROR "The probe failed, but not on the dropped result:\n${dropped_output}")
endif()
message(STATUS "The build refuses a dropped result.")
