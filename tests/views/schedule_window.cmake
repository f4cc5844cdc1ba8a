# The schedule window, its form and its what-if dialogs.
quorvant_add_qt_test(schedule_window_test schedule_window_test.cpp)
quorvant_add_qt_test(schedule_what_if_test schedule_what_if_test.cpp)
