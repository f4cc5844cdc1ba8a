/*
 * Looks up the program's fixed texts by number in a constant table built into the program, so
 * nothing has to be loaded or set up first. Both public functions rest on one binary search, and
 * that search rests on the table staying in ascending order of id. An entry put in out of order
 * would still compile, yet it or its neighbours might no longer be found.
 */
#include "desktop/string_table.h"

#include <algorithm>
#include <array>

namespace quorvant {
namespace {

// The text points to a string literal, which lasts as long as the program and is not freed.
// stringText reads its bytes as UTF-8 and leaves placeholders such as %s as they stand.
struct Entry {
    int id;
    const char* text;
};

// Sorted by id.
constexpr Entry Table[] = {
    {5, "Error registering window class"},
    {6, "Window creation failed!"},
    {8, "Could not locate\n Library: %s!"},
    {9, "Mortgage Amount:"},
    {10, "Interest Rate:"},
    {11, "Payments:"},
    {12, "RATES"},
    {13, "Increment Amount:"},
    {15, "Years"},
    {16, "Monthly"},
    {17, "Total"},
    {21, "Edit data for calculation of amortization"},
    {22, " "},
    {23, "Select a file from the list of files"},
    {24, "Enter a file name to save the file"},
    {25, "Select year, frequency, balloon payment and months"},
    {26, "Select the interest type"},
    {27, "Information on the program and Brenmoor"},
    {28, "Use the scroll bar to view any part of the amortization"},
    {29, "Information displayed may not be accurate for clones"},
    {30, "Comparative payments for different loans"},
    {31, "Enter a file name to export to"},
    {32, "Select Printer and Options"},
    {33, "Windows Calculator\u00a9"},
    {34, "Select items to appear on printed amortization"},
    {35, "Hit Enter key or click ABORT to stop"},
    {36, "Comparative totals for different loan durations"},
    {37, "Affect Of Additional Payments"},
    {38, "Remaining Balance After Selected Payment"},
    {39, "\t[ AMORTIZATION SCHEDULE ]"},
    {40, "\t\tPRINCIPAL\tINTEREST\t BALANCE\tPAYMENT #"},
    {41, "\tInterest Paid for %d: $ %6.2f"},
    {42, "\tTotal Interest Paid: $ %7.2f"},
    {43, "\tEnd of Amortization"},
    {1050, "Open Existing Parameter File"},
    {1100, "Save Current Parameters to an Open File"},
    {1150, "Save Current Parameters to a New File"},
    {1200, "Print an Amortization Schedule"},
    {1250, "Select Printer and Options"},
    {1300, "Export to a Spreadsheet File"},
    {1350, "Exit Quorvant for Windows"},
    {2000, "Edit Dialog"},
    {3050, "Display Payment Comparison Window"},
    {3100, "Display Mortgage Comparison Window"},
    {3150, "Display Amortization Schedule Window"},
    {3200, "Display System Status Dialog"},
    {3250, "Display or Close Tool Bar"},
    {3300, "Display or Close Status Bar"},
    {4050, "Open Parameter Dialog"},
    {4100, "Open Interest Type Dialog"},
    {4150, "Run the Windows Calculator\u00a9"},
    {5050, "Windows Help Assistance"},
    {5100, "Main Help for Quorvant"},
    {5150, "About Dialog and Info"},
    {6050, "Arrange Child Windows in Tiled Fashion"},
    {6100, "Cascade Child Windows"},
    {6150, "Arrange Child Window Icons"},
    {6200, "Close All Open Child Windows"},
    {6250, "Focus on Indicated Child Window"},
    {61440, "Resize Window"},
    {61456, "Move Window"},
    {61472, "Minimize Window to Icon"},
    {61488, "Maximize Window to Fill Screen"},
    {61536, "Close Window"},
    {61728, "Restore to Previous Size"},
    {61744, "Switch to Another Task"},
};

const Entry* find(int id)
{
    const auto* end = std::end(Table);
    // The result is the first entry whose id is not below the one sought, which need not be a
    // match: 7 lands on the entry for 8, and 61745 runs past the last entry to the end.
    const auto* it =
        std::lower_bound(std::begin(Table), end, id, [](const Entry& e, int v) { return e.id < v; });
    // The end is tested first because it points at no entry and must not be read. The id test then
    // turns a near hit, such as 8 for 7, into null.
    return it != end && it->id == id ? it : nullptr;
}

} // namespace

QString stringText(int id)
{
    const Entry* entry = find(id);
    return entry ? QString::fromUtf8(entry->text) : QString();
}

bool hasString(int id)
{
    // This tells a missing id from a present one, which an empty result of stringText alone would
    // not prove.
    return find(id) != nullptr;
}

} // namespace quorvant
