// The parameter file: every input field of the loan in one [Quorvant] section
// of a profile file. The reader takes any bytes and looks keys up by name;
// the writer always produces the same 23 lines. The settings file is the
// parameter file named exactly "KORVAL.INI", kept in the settings folder.
#pragma once

#include "model/loan_record.h"
#include "model/outcome.h"
#include "model/session.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvant {

// Replaces every input field of `loan` with the value of its key in the first
// [Quorvant] section of `bytes`, or with its default when the key is missing.
// A text's control characters read as blanks (withoutControlCharacters).
// Derived values are left alone. Never fails: any bytes read as something.
void readParameters(std::string_view bytes, LoanRecord& loan);

// `text` with every control character (the bytes below 0x20, line breaks
// and tabs among them, and 0x7F) turned into one blank each: what a text
// field may hold, so that no value can start a line or a section of the
// file. Other bytes, UTF-8 included, stay as they are.
std::string withoutControlCharacters(std::string_view text);

// Sets the field of one key (named as in the file, in any case) from
// `value` exactly as the reader reads that key's value in a file. False,
// with nothing changed, for a name that is not one of the file's keys.
bool readParameterValue(std::string_view key, std::string_view value, LoanRecord& loan);

// The file's bytes for the loan's input fields: the section line and the 22
// key lines, each ending in "\r\n". Texts are written without their control
// characters, so the file always has exactly these 23 lines.
std::string parameterFileText(const LoanRecord& loan);

// The file a parameter-file name designates: the settings folder's file for
// exactly "KORVAL.INI", otherwise the name as given.
std::string parameterFilePath(std::string_view currentFileName);
// The file the session's current name designates: where the name pointed
// when it was given (Session::setCurrentFileName), else as parameterFilePath.
std::string parameterFilePath(const Session& session);

// Fills session.loan's input fields from the file CurrentFileName designates;
// a file that is missing or cannot be read gives every default, silently.
// ParametersChanged and the derived values are left alone.
void ReadParameterFile(Session& session);

// The frame caption after reading `currentFileName`: none for the settings
// file (the caption stays as it was), else "Quorvant 2.5 - " and the name.
std::optional<std::string> frameCaptionForParameterFile(std::string_view currentFileName);

// Writes session.loan's input fields to the file CurrentFileName designates,
// replacing it only when every byte is written. Refused with the system's
// reason when the file cannot be written; the old file stays.
Outcome WriteParameterFile(const Session& session);

// What the desktop program tells the user when `name` cannot be written:
// "Unable to Write\n NAME", and the system's `reason` on a third line.
std::string unableToWriteMessage(std::string_view name, std::string_view reason);

} // namespace quorvant
