#include "layouts/printed_schedule.h"

#include "layouts/finish_document.h"
#include "layouts/page_writer.h"
#include "model/format.h"
#include "model/string_table.h"

#include <string>

namespace quorvant {
namespace {

const std::string_view TitleText = stringText(StringId::ScheduleTitle);
const std::string_view ColumnHeaderText = stringText(StringId::ScheduleColumnHeader);
// Formats: each string table text is a literal and ends in a zero.
const char* const YearLineFormat = stringText(StringId::YearInterestLine).data();
const char* const TotalLineFormat = stringText(StringId::TotalInterestLine).data();
const std::string_view EndText = stringText(StringId::EndOfSchedule);

// Lines the listing's closing takes after its last payment line: a blank, the
// year line, a blank, the total, a blank and the end line.
constexpr int ClosingLines = 6;

class SchedulePrinter {
public:
    SchedulePrinter(DrawingSurface& surface, const LoanRecord& loan, const ScheduleTable& table)
        : m_page(surface), m_loan(loan),
          m_table(table), m_titleFont{pointsToFontHeight(14, m_page.dpiY()), FontWeightBold},
          m_bodyFont{pointsToFontHeight(10, m_page.dpiY()), FontWeightNormal}
    {
    }

    void print()
    {
        m_page.selectFont(m_titleFont);
        drawFirstPageHeader();
        drawListing();
        FinishDocument(m_page.surface(), m_lastNewFrame);
    }

private:
    std::vector<int> columnStops() const
    {
        const int dpi = m_page.dpiX();
        return {dpi * 5 / 10, dpi * 2, dpi * 35 / 10, dpi * 5, dpi * 65 / 10};
    }

    void drawTitle()
    {
        m_page.setLineNumber(1);
        m_page.setCentredStop(TitleText);
        m_page.drawLine(TitleText);
    }

    void drawColumnHeader()
    {
        m_page.setTabStops(columnStops());
        m_page.drawInPlace(ColumnHeaderText);
        m_page.skip(2);
    }

    void drawFirstPageHeader()
    {
        const int dpi = m_page.dpiX();
        drawTitle();
        m_page.setLineNumber(3);
        m_page.selectFont(m_bodyFont);
        if (m_loan.Descsw == SwitchYes) {
            m_page.skip(1);
            const std::string line = format("\t%s", m_loan.Description);
            m_page.setCentredStop(line);
            m_page.drawLine(line);
        }
        if (m_loan.Bfsw == SwitchYes) {
            m_page.skip(2);
            m_page.setTabStops({dpi * 5 / 10, dpi * 2, dpi * 45 / 10, dpi * 5});
            m_page.drawLine(format("\tPrepared for:\t%s\tby:\t%s", m_loan.Fname, m_loan.Bname));
            m_page.drawLine(format("\t\t%s\t\t%s", m_loan.Fadd, m_loan.Badd));
            m_page.drawLine(format("\t\t%s\t\t%s", m_loan.Fcity, m_loan.Bcity));
        }
        m_page.skip(2);
        m_page.setTabStops({dpi * 5 / 10, dpi * 45 / 10, dpi * 45 / 10, dpi * 5});
        m_page.drawLine(
            format("\tMortgage Amount: $%9.2f\tPayments: %3.2d", m_loan.Amount, int{m_loan.PaymentCount}));
        m_page.drawLine(
            format("\tInterest Rate: %5.2f%%\tPayment Amount: $%7.2f", m_loan.Intrate, m_loan.PaymentAmount));
        if (m_loan.Balloon != 0)
            m_page.drawLine(format("\tBalloon Payment: %3.2d", int{m_loan.Balloon}));
        m_page.skip(2);
        drawColumnHeader();
    }

    // Ends the page and starts the next with the title and the column header,
    // the listing going on at line 6. False when the job was cancelled or
    // stopped: nothing more is drawn.
    bool startNewPage()
    {
        m_page.setLineNumber(1);
        m_lastNewFrame = m_page.surface().endPage();
        if (m_lastNewFrame < 0 || m_page.surface().printAborted())
            return false;
        m_page.selectFont(m_titleFont);
        drawTitle();
        m_page.setLineNumber(3);
        m_page.selectFont(m_bodyFont);
        m_page.skip(1);
        drawColumnHeader();
        return true;
    }

    void drawPaymentLine(int k, int periodIndex, int year)
    {
        std::string line;
        if (m_loan.NumPay == 1)
            appendFormat(line, "\t%4.4d", year);
        else
            appendFormat(line, "\t%s", periodLabel(m_loan.NumPay, periodIndex));
        const PresentedRow row = presentRow(m_loan, m_table, k);
        appendFormat(line, "\t %7.2f\t %7.2f\t %7.2f\t %3.2d", row.principal, row.interest, row.balance, k);
        m_page.drawLine(line);
        m_yearSum = addToSum(m_yearSum, row.interest);
        m_totalSum = addToSum(m_totalSum, row.interest);
    }

    void drawYearLine(int year)
    {
        m_page.skip(1);
        m_page.drawLine(format(YearLineFormat, year, m_yearSum));
        m_page.skip(1);
    }

    void drawListing()
    {
        const YearGroupingParameters grouping = groupingFor(m_loan);
        const int last = lastListedPayment(m_loan);
        int periodIndex = grouping.startIndex;
        int year = m_loan.Year;
        bool firstGroup = true;
        for (int k = 1; k <= last; ++k) {
            if (periodIndex == m_loan.NumPay) {
                periodIndex = 0;
                if (firstGroup)
                    ++year;
            }
            drawPaymentLine(k, periodIndex, year);
            if (k == last) {
                drawYearLine(year);
                m_page.drawLine(format(TotalLineFormat, m_totalSum));
                m_page.skip(1);
                m_page.drawLine(EndText);
                return;
            }
            if (periodIndex == grouping.yearEndIndex) {
                drawYearLine(year);
                m_yearSum = 0.0;
                ++year;
                firstGroup = false;
                // Room for a whole group and its closing lines, so no page
                // starts inside a year group that fits on a page.
                if (m_page.lineNumber() > m_page.linesPerPage() - (m_loan.NumPay + 4) && !startNewPage())
                    return;
            } else if (m_page.lineNumber() > m_page.linesPerPage() + 1 - ClosingLines && !startNewPage()) {
                // A group too long for the rest of the page (a listing of
                // annual payments is one group) goes on on the next page once
                // the next payment could no longer be followed by the
                // listing's closing lines down to line LinesPerPage + 1, the
                // lowest line the rule above ever fills. A group that rule
                // admitted reaches its year end first, so it is never split.
                return;
            }
            ++periodIndex;
        }
    }

    PageWriter m_page;
    const LoanRecord& m_loan;
    const ScheduleTable& m_table;
    FontRequest m_titleFont;
    FontRequest m_bodyFont;
    int m_lastNewFrame = 0;
    double m_yearSum = 0.0;
    double m_totalSum = 0.0;
};

} // namespace

Outcome PrintSchedule(DrawingSurface& surface, LoanRecord& loan, ScheduleTable& table)
{
    Outcome prepared = prepareAndCompute(loan, table);
    if (!prepared) {
        surface.abortDocument();
        return prepared;
    }
    SchedulePrinter(surface, loan, table).print();
    return Outcome::success();
}

} // namespace quorvant
