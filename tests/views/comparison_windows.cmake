# The payment and mortgage comparison windows.
quorvant_add_qt_test(comparison_windows_test comparison_windows_test.cpp)
