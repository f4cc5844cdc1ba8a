# The print job, printer setup and Print Options through the desktop
# program's windows (offscreen), and one job through a private CUPS spooler.
if(QUORVANT_BUILD_UI)
    quorvant_add_qt_test(print_job_test print_job_test.cpp)
endif()
if(QUORVANT_BUILD_UI)
    quorvant_add_qt_test(printer_setup_test printer_setup_test.cpp)
endif()
if(QUORVANT_BUILD_UI)
    add_executable(print_to_queue print_to_queue.cpp)
    target_link_libraries(print_to_queue PRIVATE quorvant_ui)
    add_test(NAME cups_spooler_test
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/cups_spooler_test.sh $<TARGET_FILE:print_to_queue>
                     ${PROJECT_SOURCE_DIR}/tests/data/default.qrv)
    set_tests_properties(cups_spooler_test PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL TRUE TIMEOUT 120)
endif()
