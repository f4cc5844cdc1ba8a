// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The loan document: each kind of change says so once, and only when it is a
// change; reading a file takes the loan, the plan and the offers and names the file in
// the caption (the settings file leaves it); Use This Offer swaps an offer
// with the loan's own terms; saving clears the changed flag;
// the computations and the what-if amount change no input field.
#include "base/program_identity.h"
#include "document/loan_document.h"
#include "formats/parameter_file.h"
#include "formats/spreadsheet_export.h"
#include "layouts/recording_surface.h"
#include "support/window_test.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using LoanChange = std::function<void(quorvant::LoanRecord&)>;
// Lets the test table carry functions, since its cells are stored as QVariant. The macro
// specialises a Qt template and has to stand outside any namespace.
Q_DECLARE_METATYPE(LoanChange)

using namespace quorvant;

namespace {

// What a step made the document say.
struct Said {
    // The numbers count signals, so a test can tell a change announced once from one announced
    // twice or not at all.
    int loan = 0;
    int plan = 0;
    int offers = 0;
    int fileName = 0;
    // The values sent, in order, since the direction matters here: true when the loan becomes
    // changed, false when it is saved. An empty list means that nothing was sent.
    QList<bool> modified;
    int whatIf = 0;
};

// The spies exist only while the step runs, so anything said before it is not counted. A signal
// sent later from the event loop would be missed too.
Said whatIsSaid(LoanDocument& document, const std::function<void()>& step)
{
    QSignalSpy loan(&document, &LoanDocument::loanChanged);
    QSignalSpy plan(&document, &LoanDocument::planChanged);
    QSignalSpy offers(&document, &LoanDocument::offersChanged);
    QSignalSpy fileName(&document, &LoanDocument::fileNameChanged);
    QSignalSpy modified(&document, &LoanDocument::modifiedChanged);
    QSignalSpy whatIf(&document, &LoanDocument::whatIfChanged);
    step();
    // The list of flags stays empty here and is filled below from the signal's first argument.
    Said said{static_cast<int>(loan.size()),
              static_cast<int>(plan.size()),
              static_cast<int>(offers.size()),
              static_cast<int>(fileName.size()),
              {},
              static_cast<int>(whatIf.size())};
    for (const QList<QVariant>& arguments : modified)
        said.modified << arguments.front().toBool();
    return said;
}

QString dataFile(const char* name)
{
    // The folder with the test data comes from the environment, which must be set before the tests
    // run.
    return qEnvironmentVariable("QUORVANT_TEST_DATA") + u'/' + QString::fromUtf8(name);
}

} // namespace

// Each test and data row gets its document from env, set up anew by init(), so no test may rely on
// what another left behind.
class LoanDocumentTest : public QObject {
    Q_OBJECT
    testing::WindowTest env;

private slots:
    void init() { env.init(); }
    void cleanup() { env.cleanup(); }

    void a_change_of_an_input_field_says_so_once_and_an_unchanged_ok_only_marks_the_loan_data()
    {
        QTest::addColumn<LoanChange>("change");
        QTest::addColumn<int>("loanChanges");
        QTest::newRow("the amount") << LoanChange([](LoanRecord& loan) { loan.setAmountText("50000"); }) << 1;
        // The tool bar setting belongs to the loan record, so switching it counts as a change of
        // the loan like any other field.
        QTest::newRow("the tool bar setting")
            << LoanChange([](LoanRecord& loan) { loan.Tool = SwitchNo; }) << 1;
        QTest::newRow("a party's city")
            << LoanChange([](LoanRecord& loan) { loan.Fcity = "Springfield"; }) << 1;
        // The function touches nothing, as when a dialog is left with OK unchanged. The loan then
        // sends no change but still becomes marked.
        QTest::newRow("every field as it was") << LoanChange([](LoanRecord&) {}) << 0;
    }
    void a_change_of_an_input_field_says_so_once_and_an_unchanged_ok_only_marks_the_loan()
    {
        QFETCH(LoanChange, change);
        QFETCH(int, loanChanges);
        LoanDocument& document = env.document();
        // changeLoan() lets the function edit the record and announces the loan only if a field
        // differs afterwards.
        const Said first = whatIsSaid(document, [&] { document.changeLoan(change); });
        QCOMPARE(first.loan, loanChanges);
        // Expected in every row, including the one that changes no field.
        QCOMPARE(first.modified, QList<bool>{true});
        QVERIFY(document.isModified());
        QCOMPARE(first.plan + first.fileName + first.whatIf, 0);
        // Already marked: a second change says only what changed.
        const Said again = whatIsSaid(document, [&] { document.changeLoan([](LoanRecord&) {}); });
        QCOMPARE(again.loan, 0);
        QVERIFY(again.modified.isEmpty());
    }

    void opening_a_file_reads_the_loan_and_its_plan_and_names_it_in_the_caption()
    {
        LoanDocument& document = env.document();
        // QFile::copy() does not overwrite, so the folder must not yet hold a plan.qrv. The test
        // works on a copy and leaves the data file alone.
        QVERIFY(QFile::copy(dataFile("hand-edited-plan.qrv"), QStringLiteral("plan.qrv")));
        const Said opened = whatIsSaid(document, [&] { QVERIFY(document.openFile("plan.qrv")); });
        QCOMPARE(opened.loan, 1);
        QCOMPARE(opened.plan, 1);
        QCOMPARE(opened.fileName, 1);
        // The document was not marked before, and reading a file does not mark it, so there is no
        // change of the flag to announce.
        QVERIFY(opened.modified.isEmpty());
        QCOMPARE(document.loan().AmountText, std::string("250000"));
        QVERIFY(!document.plan().empty());
        QCOMPARE(document.fileName(), std::string("plan.qrv"));
        QCOMPARE(document.caption(), std::string(AppTitle) + " - plan.qrv");

        // The same file again: nothing changed but the caption, named anew.
        const Said again = whatIsSaid(document, [&] { QVERIFY(document.openFile("plan.qrv")); });
        QCOMPARE(again.loan + again.plan, 0);
        // The file name is announced on every opening, even when the name is the same; the loan
        // and the plan are compared first.
        QCOMPARE(again.fileName, 1);

        // The settings file (none yet: every default) leaves the caption.
        const Said settings =
            whatIsSaid(document, [&] { QVERIFY(document.openFile(std::string(SettingsFileName))); });
        // The defaults differ from the loan of plan.qrv, and its plan is dropped, so both are
        // announced.
        QCOMPARE(settings.loan, 1);
        QCOMPARE(settings.plan, 1);
        QCOMPARE(settings.fileName, 1);
        QVERIFY(document.plan().empty());
        // The file name signal was sent, yet the caption still names the last loan file.
        QCOMPARE(document.caption(), std::string(AppTitle) + " - plan.qrv");
    }

    void a_file_named_from_outside_reads_its_plan_too()
    {
        LoanDocument& document = env.document();
        QFile file(dataFile("hand-edited-plan.qrv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::string bytes = file.readAll().toStdString();
        // The bytes are handed over already read, so the path need not exist. The second argument
        // goes to the caption and the third becomes the current file path.
        const Said opened = whatIsSaid(
            document, [&] { QVERIFY(document.openFileRead(bytes, "loan.qrv", "/elsewhere/loan.qrv")); });
        QCOMPARE(opened.loan, 1);
        QCOMPARE(opened.plan, 1);
        QCOMPARE(opened.fileName, 1);
        // The same bytes are read directly as well, which gives the plan to expect without
        // repeating its contents here.
        PaymentPlan expected;
        readPaymentPlan(bytes, expected);
        QCOMPARE(document.plan() == expected, true);
        QCOMPARE(document.session().CurrentFilePath, std::string("/elsewhere/loan.qrv"));
        QCOMPARE(document.caption(), std::string(AppTitle) + " - loan.qrv");
    }

    void every_way_of_opening_a_file_reads_its_offers_and_saving_keeps_them()
    {
        LoanDocument& document = env.document();
        QFile file(dataFile("offers.qrv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::string bytes = file.readAll().toStdString();
        QVERIFY(document.openFileRead(bytes, "offers.qrv", "offers.qrv"));
        LoanOffers expected;
        readLoanOffers(bytes, expected);
        // Without this check the next comparison would also hold if neither reading had found any
        // offers.
        QVERIFY(!expected.empty());
        QVERIFY(document.offers() == expected);
        QVERIFY(document.save());
        QFile saved(QStringLiteral("offers.qrv"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The file's offers beside the default loan, which is written as
        // default.qrv has it.
        QFile defaults(dataFile("default.qrv"));
        QVERIFY(defaults.open(QIODevice::ReadOnly));
        // The saved file must be the default loan's text followed by the offers section byte for
        // byte. This relies on that section being the last one in offers.qrv.
        QCOMPARE(saved.readAll().toStdString(),
                 defaults.readAll().toStdString() + bytes.substr(bytes.find("[Loan Offers]")));

        // A file without offers leaves none of the last file's behind, so a
        // save cannot write them into it.
        QVERIFY(QFile::copy(dataFile("default.qrv"), QStringLiteral("plain.qrv")));
        QCOMPARE(whatIsSaid(document, [&] { QVERIFY(document.openFile("plain.qrv")); }).offers, 1);
        QVERIFY(document.offers().empty());
        // Loads the offers again, so that the other way of opening a file also has something to
        // clear.
        QCOMPARE(
            whatIsSaid(document, [&] { QVERIFY(document.openFileRead(bytes, "offers.qrv", "offers.qrv")); })
                .offers,
            1);
        const Said plain = whatIsSaid(document, [&] {
            // This text holds the loan record alone and therefore no offers section.
            QVERIFY(document.openFileRead(parameterFileText(LoanRecord{}), "plain.qrv", "plain.qrv"));
        });
        QCOMPARE(plain.offers, 1);
        // Dropping the old offers is part of reading the file and does not count as a change to
        // save.
        QVERIFY(plain.modified.isEmpty());
        QVERIFY(document.offers().empty());
        // The same loan again: the offers did not change.
        QCOMPARE(whatIsSaid(document, [&] { QVERIFY(document.openFile("plain.qrv")); }).offers, 0);
    }

    void offers_that_differ_say_so_and_mark_the_loan()
    {
        LoanDocument& document = env.document();
        LoanOffers offers;
        offers.shared.homeValue = 12'000'000;
        // The values are the rate as text, years, months, points and fees, in that order.
        offers.further.push_back(makeOffer("9.75", 30, 0, 1'000, 250'000));
        const Said set = whatIsSaid(document, [&] { document.setOffers(offers); });
        QCOMPARE(set.offers, 1);
        QCOMPARE(set.modified, QList<bool>{true});
        QCOMPARE(set.loan + set.plan, 0);
        QVERIFY(document.offers() == offers);
        // Equal offers are not announced again, so setting them twice is harmless to listeners.
        QCOMPARE(whatIsSaid(document, [&] { document.setOffers(offers); }).offers, 0);
    }

    void using_an_offer_swaps_it_with_the_loans_own_terms()
    {
        LoanDocument& document = env.document();
        LoanOffers offers;
        // The points and fees of the loan itself are kept here, beside the list of further offers,
        // so a swap has to change both the loan and the offers.
        offers.points = 500;
        offers.fees = 120'000;
        offers.further = {makeOffer("9.75", 30, 0, 1'000, 250'000), makeOffer("9.5", 15, 6, 2'000, 150'000)};
        document.setOffers(offers);
        // setOffers() has just marked the loan. The flag is taken back by hand, without a signal,
        // so that the swap below can be seen to set it.
        env.session().ParametersChanged = false;
        const OfferTerms loanBefore = loanAsOffer(document.loan(), document.offers());

        // The loan itself counts as offer 1, so number 3 is further[1], the 9.5 one, and number 2
        // is further[0].
        const Said used = whatIsSaid(document, [&] { document.useOffer(3); });
        QCOMPARE(used.loan, 1);
        QCOMPARE(used.offers, 1);
        QCOMPARE(used.modified, QList<bool>{true});
        QCOMPARE(document.loan().IntrateText, std::string("9.5"));
        // The rate is held as text and as a number, and the swap must keep the two in step.
        QCOMPARE(document.loan().Intrate, 9.5);
        QCOMPARE(document.loan().Years, Int16{15});
        QCOMPARE(document.loan().Months, Int16{6});
        QCOMPARE(document.offers().points, 2'000);
        QCOMPARE(document.offers().fees, 150'000LL);
        QVERIFY(document.offers().further[0] == offers.further[0]);
        // The loan's former terms take the place of the offer that was used; nothing is lost and
        // the list keeps its length.
        QVERIFY(document.offers().further[1] == loanBefore);

        // Used again, it goes back.
        document.useOffer(3);
        QVERIFY(loanAsOffer(document.loan(), document.offers()) == loanBefore);
        QVERIFY(document.offers() == offers);

        // An offer there is none of changes nothing.
        const Said none = whatIsSaid(document, [&] {
            // Number 1 is the loan itself, and number 4 lies one past the end, as two further
            // offers reach up to 3.
            document.useOffer(1);
            document.useOffer(4);
        });
        QCOMPARE(none.loan + none.offers, 0);
        QVERIFY(none.modified.isEmpty());
    }

    void saving_clears_the_changed_flag_and_save_as_keeps_the_caption()
    {
        LoanDocument& document = env.document();
        // Marks the loan first; otherwise saving would have no flag to clear and nothing to
        // announce.
        document.changeLoan([](LoanRecord& loan) { loan.Years = 15; });
        const Said saved = whatIsSaid(document, [&] { QVERIFY(document.saveAs("new.qrv")); });
        QCOMPARE(saved.fileName, 1);
        QCOMPARE(saved.modified, QList<bool>{false});
        QCOMPARE(saved.loan, 0);
        QCOMPARE(document.fileName(), std::string("new.qrv"));
        // Only the title is shown: saving under a new name sets the file name but does not put it
        // into the caption.
        QCOMPARE(document.caption(), std::string(AppTitle));
        QVERIFY(QFile::exists(QStringLiteral("new.qrv")));

        // A file that cannot be written keeps the changes to save.
        document.changeLoan([](LoanRecord& loan) { loan.Years = 20; });
        QVERIFY(!document.saveAs("no such folder/new.qrv"));
        // The new name is taken before the writing is tried, so it stays even though the folder
        // does not exist and the save failed.
        QCOMPARE(document.fileName(), std::string("no such folder/new.qrv"));
        QVERIFY(document.isModified());
    }

    void a_plan_that_differs_says_so_and_marks_the_loan()
    {
        LoanDocument& document = env.document();
        PaymentPlan plan;
        plan.events.push_back(PlanEvent::lumpSum(12, 5000.0));
        const Said set = whatIsSaid(document, [&] { document.setPlan(plan); });
        QCOMPARE(set.plan, 1);
        QCOMPARE(set.modified, QList<bool>{true});
        QCOMPARE(set.loan, 0);
        // The same plan again is compared and not announced.
        QCOMPARE(whatIsSaid(document, [&] { document.setPlan(plan); }).plan, 0);
    }

    void the_what_if_amount_says_so_only_when_it_changes()
    {
        LoanDocument& document = env.document();
        QCOMPARE(whatIsSaid(document, [&] { document.setWhatIfAmount(100.0); }).whatIf, 1);
        QCOMPARE(whatIsSaid(document, [&] { document.setWhatIfAmount(100.0); }).whatIf, 0);
        QCOMPARE(document.whatIfAmount(), std::optional(100.0));
        const Said cleared = whatIsSaid(document, [&] { document.setWhatIfAmount(std::nullopt); });
        // Taking the amount away counts as a change too. It is not part of the loan to save, so
        // the loan is not marked.
        QCOMPARE(cleared.whatIf, 1);
        QCOMPARE(cleared.loan, 0);
        QVERIFY(cleared.modified.isEmpty());
    }

    void the_what_if_is_of_the_current_loan_while_the_table_holds_its_schedule()
    {
        // The table holds the loan as last prepared: by a listing, a
        // printout or an export. A refused loan leaves it as it was.
        LoanDocument& document = env.document();
        std::string listing;
        RecordingSurface page;
        // Nothing has been prepared yet, so the table cannot belong to the current loan.
        QVERIFY(!document.whatIfOfCurrentLoan());
        QVERIFY(document.computeScheduleListing(listing));
        QVERIFY(document.whatIfOfCurrentLoan());
        // The amount enters the schedule, so the table is out of date from here until something
        // prepares it again.
        document.changeLoan([](LoanRecord& loan) { loan.setAmountText("150000"); });
        QVERIFY(!document.whatIfOfCurrentLoan());
        QVERIFY(document.printSchedule(page));
        QVERIFY(document.whatIfOfCurrentLoan());
        // The description has no part in the schedule, so the table still fits.
        document.changeLoan([](LoanRecord& loan) { loan.Description = "The house"; });
        QVERIFY(document.whatIfOfCurrentLoan());
        document.changeLoan([](LoanRecord& loan) { loan.Years = 0; });
        // A loan of no years is refused, and the table keeps the schedule of the 150000 loan.
        QVERIFY(!document.computeScheduleListing(listing));
        QVERIFY(!document.whatIfOfCurrentLoan());
        // With the years as they were, the kept table fits again without a new computation: it is
        // the values that are compared, not whether something was edited.
        document.changeLoan([](LoanRecord& loan) { loan.Years = 30; });
        QVERIFY(document.whatIfOfCurrentLoan());
        document.changeLoan([](LoanRecord& loan) { loan.Year = 1995; });
        QVERIFY(!document.whatIfOfCurrentLoan());
        QVERIFY(document.exportSchedule(std::string("house.wkt")).computed);
        QVERIFY(document.whatIfOfCurrentLoan());
    }

    void the_computations_write_the_table_and_change_no_input_field()
    {
        LoanDocument& document = env.document();
        // The loan as it would be saved, which takes in all written fields at once.
        const std::string inputs = parameterFileText(document.loan());
        const Said computed = whatIsSaid(document, [&] {
            std::string listing;
            QVERIFY(document.computeScheduleListing(listing));
            QVERIFY(!listing.empty());
            const LargerPaymentResult faster = document.runLargerPayment(100.0);
            QCOMPARE(faster.newDuration, 230);
            // Runs after the larger payment, so the table checked at the end is that of the loan's
            // regular schedule.
            document.computeSchedule();
        });
        QCOMPARE(computed.loan + computed.plan + computed.fileName + computed.whatIf, 0);
        QVERIFY(computed.modified.isEmpty());
        QCOMPARE(parameterFileText(document.loan()), inputs);
        // The payment is a result stored in the loan record. It may change without a signal and
        // does not appear in the compared text.
        QCOMPARE(document.loan().PaymentAmount, 896.11);
        QCOMPARE(document.session().Table[1].Balance, 99958.06);
    }
};

QTEST_MAIN(LoanDocumentTest)
#include "loan_document_test.moc"
