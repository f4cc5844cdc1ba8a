#include "formats/parameter_file.h"

#include "model/format.h"
#include "model/text_values.h"
#include "platform/file_bytes.h"
#include "platform/safe_write.h"
#include "platform/settings_location.h"

#include <array>
#include <cstring>
#include <optional>

namespace quorvant {
namespace {

constexpr std::string_view SectionName = "Quorvant";

enum class KeyKind { Integer, Text, Amount, Intrate };

struct ParameterKey {
    std::string_view name;
    KeyKind kind;
    Int16 LoanRecord::*integer = nullptr;
    std::string LoanRecord::*text = nullptr;
    std::size_t limit = 0;
};

constexpr ParameterKey integerKey(std::string_view name, Int16 LoanRecord::*field)
{
    return {name, KeyKind::Integer, field, nullptr, 0};
}

constexpr ParameterKey textKey(std::string_view name, std::string LoanRecord::*field, std::size_t limit)
{
    return {name, KeyKind::Text, nullptr, field, limit};
}

// The keys in the order the writer puts them.
constexpr std::array<ParameterKey, 22> Keys = {
    integerKey("Year", &LoanRecord::Year),
    integerKey("Balloon", &LoanRecord::Balloon),
    integerKey("NumPay", &LoanRecord::NumPay),
    integerKey("Stmnth", &LoanRecord::Stmnth),
    integerKey("Enmnth", &LoanRecord::Enmnth),
    ParameterKey{"Amount", KeyKind::Amount, nullptr, &LoanRecord::AmountText, AmountTextLimit},
    ParameterKey{"Intrate", KeyKind::Intrate, nullptr, &LoanRecord::IntrateText, IntrateTextLimit},
    integerKey("Years", &LoanRecord::Years),
    integerKey("Months", &LoanRecord::Months),
    textKey("Description", &LoanRecord::Description, DescriptionLimit),
    integerKey("Increment", &LoanRecord::Increment),
    integerKey("Intsw", &LoanRecord::Intsw),
    integerKey("Bfsw", &LoanRecord::Bfsw),
    integerKey("Descsw", &LoanRecord::Descsw),
    textKey("Bname", &LoanRecord::Bname, NameLimit),
    textKey("Badd", &LoanRecord::Badd, AddressLimit),
    textKey("Bcity", &LoanRecord::Bcity, CityLimit),
    textKey("Fname", &LoanRecord::Fname, NameLimit),
    textKey("Fadd", &LoanRecord::Fadd, AddressLimit),
    textKey("Fcity", &LoanRecord::Fcity, CityLimit),
    integerKey("Tool", &LoanRecord::Tool),
    integerKey("Stat", &LoanRecord::Stat),
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

int keyIndex(std::string_view name)
{
    for (std::size_t i = 0; i < Keys.size(); ++i)
        if (equalsIgnoringCase(name, Keys[i].name))
            return static_cast<int>(i);
    return -1;
}

using FoundValues = std::array<std::optional<std::string_view>, Keys.size()>;

// One pass over the lines; stops where the first [Quorvant] section ends.
FoundValues findValues(std::string_view bytes)
{
    FoundValues values;
    bool inSection = false;
    std::size_t position = 0;
    while (position < bytes.size()) {
        const void* newline = std::memchr(bytes.data() + position, '\n', bytes.size() - position);
        const std::size_t end =
            newline != nullptr ? static_cast<std::size_t>(static_cast<const char*>(newline) - bytes.data())
                               : bytes.size();
        std::string_view line = bytes.substr(position, end - position);
        position = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        std::size_t first = 0;
        while (first < line.size() && isBlank(line[first]))
            ++first;
        if (first < line.size() && line[first] == '[') {
            if (inSection)
                break;
            const std::string_view rest = line.substr(first + 1);
            const std::string_view name = rest.substr(0, rest.find(']'));
            inSection = equalsIgnoringCase(trimBlanks(name), SectionName);
            continue;
        }
        if (!inSection)
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const int index = keyIndex(trimBlanks(line.substr(0, equals)));
        if (index >= 0 && !values[static_cast<std::size_t>(index)])
            values[static_cast<std::size_t>(index)] = line.substr(equals + 1);
    }
    return values;
}

// The key's field from its value as the file holds it, or its default when
// the file lacks the key. A text holds no control characters, whatever was
// edited into the file: each is one blank, as the writer and the fields
// make them, so that no page, window, export or terminal is sent one.
void readValue(const ParameterKey& key, const std::optional<std::string_view>& value, LoanRecord& loan)
{
    static const LoanRecord defaults;
    if (key.kind == KeyKind::Integer) {
        loan.*key.integer = value ? profileIntValue(*value) : defaults.*key.integer;
        return;
    }
    const std::string text =
        value ? withoutControlCharacters(cutToLimit(*value, key.limit)) : defaults.*key.text;
    switch (key.kind) {
    case KeyKind::Text:
        loan.*key.text = text;
        break;
    case KeyKind::Amount:
        loan.setAmountText(text);
        break;
    case KeyKind::Intrate:
        loan.setIntrateText(text);
        break;
    case KeyKind::Integer:
        break;
    }
}

} // namespace

void readParameters(std::string_view bytes, LoanRecord& loan)
{
    const FoundValues values = findValues(bytes);
    for (std::size_t i = 0; i < Keys.size(); ++i)
        readValue(Keys[i], values[i], loan);
}

bool readParameterValue(std::string_view key, std::string_view value, LoanRecord& loan)
{
    const int index = keyIndex(key);
    if (index < 0)
        return false;
    readValue(Keys[static_cast<std::size_t>(index)], value, loan);
    return true;
}

std::string withoutControlCharacters(std::string_view text)
{
    std::string cleaned(text);
    for (char& c : cleaned)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return cleaned;
}

std::string parameterFileText(const LoanRecord& loan)
{
    std::string text;
    text.reserve(512);
    text += '[';
    text += SectionName;
    text += "]\r\n";
    for (const ParameterKey& key : Keys) {
        text += key.name;
        text += '=';
        if (key.kind == KeyKind::Integer)
            appendInteger(text, loan.*key.integer, 0);
        else
            text += withoutControlCharacters(loan.*key.text);
        text += "\r\n";
    }
    return text;
}

std::string parameterFilePath(std::string_view currentFileName)
{
    if (currentFileName == SettingsFileName)
        return WindowsDirectoryPath(SettingsFileName);
    return std::string(currentFileName);
}

std::string parameterFilePath(const Session& session)
{
    if (session.CurrentFileName != SettingsFileName && !session.CurrentFilePath.empty())
        return session.CurrentFilePath;
    return parameterFilePath(session.CurrentFileName);
}

void ReadParameterFile(Session& session)
{
    std::string bytes;
    // A file that is missing or unreadable reads as every default.
    (void)readWholeFile(parameterFilePath(session), bytes);
    readParameters(bytes, session.loan);
}

std::optional<std::string> frameCaptionForParameterFile(std::string_view currentFileName)
{
    if (currentFileName == SettingsFileName)
        return std::nullopt;
    std::string caption(AppTitle);
    caption += " - ";
    caption += currentFileName;
    return caption;
}

Outcome WriteParameterFile(const Session& session)
{
    if (session.CurrentFileName == SettingsFileName) {
        // A failure here shows up as a failed write below.
        (void)makeDirectories(settingsDirectory(), 0700);
    }
    return writeFileReplacing(parameterFilePath(session), parameterFileText(session.loan));
}

std::string unableToWriteMessage(std::string_view name, std::string_view reason)
{
    std::string message = "Unable to Write\n ";
    message += name;
    message += '\n';
    message += reason;
    return message;
}

} // namespace quorvant
