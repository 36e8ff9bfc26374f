# zlv_add_test(<name> LABEL <unit|gui|web|e2e> SOURCES <files...> [LIBS <libs...>] [TIMEOUT <s>])
#
# unit tests run on the offscreen platform; gui, web and e2e tests each run
# under an X display of their own (scripts/own-display.sh), whether or not the
# caller has one, so that no two share a clipboard, a pointer or the focus.
# Every test gets its own HOME and XDG folders from the test support library,
# never the user's.
set(ZLV_OWN_DISPLAY ${PROJECT_SOURCE_DIR}/scripts/own-display.sh)
function(zlv_add_test name)
    cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT T_LABEL)
        set(T_LABEL unit)
    endif()
    add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE zlv_testsupport Qt5::Test ${T_LIBS})
    target_compile_definitions(${name} PRIVATE
        ZLV_APP_DIR="${ZLV_APP_DIR}"
        ZLV_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        ZLV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    if(T_LABEL STREQUAL "unit")
        add_test(NAME ${name} COMMAND ${name})
    else()
        add_test(NAME ${name} COMMAND ${ZLV_OWN_DISPLAY} $<TARGET_FILE:${name}>)
    endif()
    set(env "ZLV_APP_DIR=${ZLV_APP_DIR}" "QTWEBENGINE_DISABLE_SANDBOX=1")
    if(T_LABEL STREQUAL "unit")
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    if(ZLV_SANITIZE)
        list(APPEND env "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0" "UBSAN_OPTIONS=print_stacktrace=1")
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    # QtTest ends any one test function after 5 minutes on its own. A test
    # that waits on a browser may need longer on a loaded machine, so one
    # function may take as long as the whole test is given.
    math(EXPR function_timeout_ms "${T_TIMEOUT} * 1000")
    list(APPEND env "QTEST_FUNCTION_TIMEOUT=${function_timeout_ms}")
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABEL}" ENVIRONMENT "${env}" TIMEOUT ${T_TIMEOUT})
    zlv_test_weight(${name} ${T_LABEL} ${T_TIMEOUT})
endfunction()

# zlv_test_weight(<test> <label> <timeout s>): CTest starts the costliest
# tests first. A fresh build has no measured costs, and without these the
# browser tests, declared last, would start last and run long after the
# rest. A browser test keeps two cores busy (its page and its rasteriser): it
# counts as two of ctest -j's, so that browser tests started together do not
# slow each other past their time.
function(zlv_test_weight name label timeout)
    if(label STREQUAL "e2e")
        set_tests_properties(${name} PROPERTIES COST ${timeout} PROCESSORS 2)
    elseif(label STREQUAL "web")
        set_tests_properties(${name} PROPERTIES COST ${timeout})
    elseif(label STREQUAL "gui")
        set_tests_properties(${name} PROPERTIES COST 10)
    endif()
endfunction()

# zlv_copy_tree(<target> <source folder> <folder inside the application folder>)
# Mirrors an asset folder into build/app so that the built program runs in place.
function(zlv_copy_tree target src dest)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${src} ${src}/*)
    set(outputs)
    foreach(f ${files})
        set(out ${ZLV_APP_DIR}/${dest}/${f})
        add_custom_command(OUTPUT ${out}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src}/${f} ${out}
            DEPENDS ${src}/${f} VERBATIM)
        list(APPEND outputs ${out})
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

# zlv_add_tests_in_folder()
# Every tst_<name>.cpp of the current folder becomes the test <name> linked
# with the folder's other sources (shared fixtures). The label comes from a
# first line "// label: gui" (unit when absent); "// timeout: <s>" may follow.
function(zlv_add_tests_in_folder)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    file(GLOB shared CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER shared EXCLUDE REGEX "/tst_[^/]*\\.cpp$")
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(fixtures)
    if(shared)
        set(fixtures zlv_fixtures_${folder})
        add_library(${fixtures} STATIC ${shared})
        target_link_libraries(${fixtures} PUBLIC zlv_testsupport Qt5::Test)
        target_include_directories(${fixtures} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    foreach(t ${tests})
        get_filename_component(name ${t} NAME_WE)
        file(STRINGS ${t} head LIMIT_COUNT 3)
        set(label unit)
        set(timeout 300)
        foreach(line ${head})
            if(line MATCHES "^// label: *([a-z0-9]+)")
                set(label ${CMAKE_MATCH_1})
            elseif(line MATCHES "^// timeout: *([0-9]+)")
                set(timeout ${CMAKE_MATCH_1})
            endif()
        endforeach()
        zlv_add_test(${name} LABEL ${label} TIMEOUT ${timeout} SOURCES ${t} LIBS ${fixtures})
    endforeach()
endfunction()
