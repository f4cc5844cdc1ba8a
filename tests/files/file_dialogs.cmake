# Window tests of the Open and Save As dialogs, driven through the frame's
# commands as a user drives them.
quorvant_add_qt_test(file_dialogs_test file_dialogs_test.cpp)
