# Window tests of the Open and Save As dialogs.
