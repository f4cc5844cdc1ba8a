<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Apr</name>
    <message>
        <source>The amount financed is %s; it must be above 0.00.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no payments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d unit periods a year: it must be 1, 2, 4, 6, 12, 13, 24, 26 or 52.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first period must be a whole number of unit periods and a fraction D/U of one, D from 0 to U - 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first payment falls at the advance; it must come after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payments add up to more than the rate can be computed for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payments add up to %s, less than the amount financed, %s: no rate at or above 0%% repays it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rate is too large to compute.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Budget</name>
    <message>
        <source>A payment of $ %s covers $ %s at %s %% in %s, which need $ %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A payment of $ %s does not cover $ %s at %s %% in %s or less, which need $ %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A payment of $ %s does not cover $ %s at %s %% in %s, which need $ %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A payment of $ %s covers the largest amount, $ %s at %s %% in %s, which need $ %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A payment of $ %s covers the highest rate, $ %s at %s %% in %s, which need $ %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s and %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payment you can make must be a number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>	[ BALANCE CHART ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Payments: the what-if belongs to another schedule window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Interest Paid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balloon Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last payment in %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not paid off within %d payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s at $ %.2f a payment: %s, interest saved $ %.2f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s, interest %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: not drawn. %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance chart of $ %s at %s%%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment $ %.2f, %d payments. Total interest $ %.2f; last payment %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the last payment is in %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the loan is not paid off within %d payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At $ %.2f a payment %s and $ %.2f of interest is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Additional Payments what-if belongs to another schedule window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the plan %s, %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan is not drawn: %s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>Replace existing
 %s?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No filename specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wildcards not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Interest paid for %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Interest Paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amortization schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRINCIPAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTEREST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest paid for %d: $ %7.2f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Interest Paid: $ %7.2f</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Offers</name>
    <message>
        <source>Offer %d: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is out of range (%s to %s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount %s is out of range (%s to %s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount %s is not a whole number of cents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years 0 and Months 0 give no payments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points %s (%s) and Fees %s reach the amount, %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homeowner&apos;s insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortgage insurance rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no offer to compute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ends with payment %d (%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>payment %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property tax a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homeowner&apos;s insurance a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dues a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s of the amount a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortgage insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance ends with payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total first payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total interest percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %d year: payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %d years: payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %d year: total paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %d years: total paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %d year: principal paid off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %d years: principal paid off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash at closing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break-even against offer 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterFile</name>
    <message>
        <source>%s is not a %s loan file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Write
 %s
%s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PcStatus</name>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Periods</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>the file&apos;s event %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s event %d, %s: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event %d, %s: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no payment %d; the plan&apos;s payments run from 1 to %d, the balloon payment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no payment %d; the plan&apos;s payments run from 1 to %d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lump sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra every payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lump sum with payment %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the extra with every payment from %d to %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the extra with every payment from %d on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rate change with payment %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recast with payment %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the payment holiday from %d to %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a holiday needs its last payment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its last payment comes before its first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it takes in payment %d, the balloon payment; a holiday ends before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it takes in payment %d, the plan&apos;s last payment; a holiday ends before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it overlaps %s, %s; holidays do not overlap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount is %s; it must lie from 0.01 to 9,999,999.99.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rate is %s%%; it must lie from 1.00%% to 20.00%%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s changes the rate with that payment already; a payment takes one rate change or recast at most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s recasts the payment with that payment already; a payment takes one rate change or recast at most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loan has no payments to plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the balance grows too large to compute to the cent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>early %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>late %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rate %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recast %.2f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as scheduled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d payment sooner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d payments sooner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d payment later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d payments later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$ %.2f more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved $ %.2f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid off with payment %d (%s), %s; last payment $ %.2f.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest $ %.2f, %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment plan schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXTRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>Prepared for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortgage Amount: $%9.2f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments: %3.2d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest Rate: %5.2f%%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Amount: $%7.2f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balloon Payment: %3.2d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	[ LOAN OFFERS ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		PRINCIPAL	INTEREST	INSURANCE	 BALANCE	PAYMENT #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mortgage insurance %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no mortgage insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s%% for %d years and %d months, points %s (%s), fees %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortgage insurance %s a payment, %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mortgage insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %d year: %d payments, total paid %s, principal paid off %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %d years: %d payments, total paid %s, principal paid off %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	[ PAYMENT PLAN ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	EVENT	KIND	FROM	TO	AMOUNT OR RATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	No events: the loan&apos;s own payments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		PRINCIPAL	EXTRA	INTEREST	 BALANCE	PAYMENT #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	End of Payment Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAYMENT TABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MORTGAGE TABLE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>The number of payments a year is %d; it must be 1, 4, 12 or 24.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start month is %d; it must be a month from January (0) to December (11).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The year-end month is %d; it must be a month from January (0) to December (11).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The interest rate is %s; a schedule needs a rate above 0%%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The interest rate %s is too large to compute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The interest rate %s is too small to compute a payment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount %s is too large to compute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loan has no payments: a duration of %d years and %d further payments gives %d.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Error registering window class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window creation failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not locate
 Library: %s!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortgage Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RATES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit data for calculation of amortization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a file from the list of files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a file name to save the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select year, frequency, balloon payment and months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the interest type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information on the program and Brenmoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information displayed may not be accurate for clones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a file name to export to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Printer and Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Calculator©</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select items to appear on printed amortization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit Enter key or click ABORT to stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affect Of Additional Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining Balance After Selected Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	[ AMORTIZATION SCHEDULE ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		PRINCIPAL	INTEREST	 BALANCE	PAYMENT #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	Interest Paid for %d: $ %6.2f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	Total Interest Paid: $ %7.2f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	End of Amortization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the payment you can make and what to solve for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus on Indicated Child Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize Window to Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize Window to Fill Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore to Previous Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Another Task</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Payment Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortgage Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance by year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With larger payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhatIf</name>
    <message>
        <source>Use for simple interest loans only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no payment %ld; the loan has %d payments.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::AbortDialog</name>
    <message>
        <source>Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to print spooler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::AboutDialog</name>
    <message>
        <source>About Quorvant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 1992</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brenmoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled: %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::AccessibleMenus</name>
    <message>
        <source>%1 menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::AdditionalPaymentsDialog</name>
    <message>
        <source>Additional Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional payment amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::BudgetDialog</name>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Payment you can make:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest &amp;Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of payments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total interest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment must be between $0.01 and $9,999,999.99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment must be in whole cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loan as it stands needs %1 a payment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::Calculator</name>
    <message>
        <source>No desktop calculator is installed.
 Install one of %1, or name yours as Calculator= in quorvant.conf in the settings folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start the calculator
 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::Commands</name>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Existing Parameter File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Current Parameters to an Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Current Parameters to a New File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print an Amortization Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview the Printed Amortization Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Printer and Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to a Spreadsheet File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Most Recent Parameter File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Second Most Recent Parameter File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Third Most Recent Parameter File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Fourth Most Recent Parameter File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Quorvant for Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment &amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Payment Comparison Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparative payments for different loans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mortgage Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Mortgage Comparison Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortgage Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparative totals for different loan durations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Amortization Schedule Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the scroll bar to view any part of the amortization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance &amp;Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Balance Chart Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance paid down over the years of the loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment P&amp;lan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Payment Plan Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra payments and rate changes, and the schedule they give</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan &amp;Offers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Loan Offers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Offers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offers side by side: their payments, APR and when the points pay off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PC Status...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display System Status Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool &amp;Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display or Close Tool Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Ba&amp;r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display or Close Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Parameter Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Interest Type...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Interest Type Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Budget...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve the loan for the payment you can make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Windows Calculator©</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the Windows Calculator©</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange Child Windows in Tiled Fashion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade Child Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange &amp;Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange Child Window Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All Open Child Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help for help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Help Assistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Help for Quorvant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Dialog and Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::ContactDialog</name>
    <message>
        <source>Contacting Brenmoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions about Quorvant? Write or call:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellen Hartwig, Customer Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brenmoor Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1450 Calder Avenue, Suite 210</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portland, OR 97205</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone (503) 555-0147</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check mark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::DialogParts</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a decimal point: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::EditVariablesDialog</name>
    <message>
        <source>Edit Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Interest Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number of Years:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Months:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;For:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By, line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For, line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount must be between $1,000.00 and $999,999.99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest rate must be between 1.00% and 20.00%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::FileDialogBase</name>
    <message>
        <source>  &amp;Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;iles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Directories</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::FrameWindow</name>
    <message>
        <source>Child Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to
 %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current changes to
 %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1=Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::HelpWindow</name>
    <message>
        <source>Quorvant Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvant Help - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::InterestTypeDialog</name>
    <message>
        <source>Interest Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule of 78</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per cent sign</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::LoanOffersWindow</name>
    <message>
        <source>percent of the amount a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the loan&apos;s own, as in Edit Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the loan itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use This Offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan offers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the figures of each offer, an offer a column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ends with payment 999</source>
        <extracomment>The widest word group of an offer&apos;s figures, as the core words it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In 35 years: principal paid off</source>
        <extracomment>The widest label of the figures, as the core words it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ho&amp;me value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property &amp;tax a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homeowner&apos;s &amp;insurance a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dues a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mort&amp;gage insurance rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hori&amp;zon in years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mo&amp;nths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee&amp;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number of cents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 has more than three decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::MdiChild</name>
    <message>
        <source>OK to close window?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::MortgageTableWindow</name>
    <message>
        <source>Duration of loan must be at least 10 years</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::OpenFileDialog</name>
    <message>
        <source>&amp;File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::OpenNamedFile</name>
    <message>
        <source>Unable to Read
 %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
no longer exists and leaves the list of recent files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::ParametersDialog</name>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start &amp;Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Balloon Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Comparison Increment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Annual Payments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End Month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::PaymentPlanWindow</name>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment plan schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This loan uses the Rule of 78. A payment plan needs simple interest: choose Simple Interest in Options, Interest Type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRINCIPAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXTRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTEREST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::PcStatusDialog</name>
    <message>
        <source>PC Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive               Total Space              Free Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Memory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Memory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel Ports:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Ports:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coprocessor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOS Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logical Drives:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Drive:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::PlanEventsModel</name>
    <message>
        <source>Event %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount or Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A payment number is a whole number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment number must be between 1 and %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event %1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A holiday needs its last payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount must be between $0.01 and $9,999,999.99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest rate must be between 1.00% and 20.00%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::PrintOptionsDialog</name>
    <message>
        <source>Print Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print:   by / for?     Description?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::PrintPreview</name>
    <message>
        <source>Preview tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::PrinterSetupDialog</name>
    <message>
        <source>Printer setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printers installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find printer driver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid printer driver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient memory.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::Printers</name>
    <message>
        <source>Unable to start print job
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::Printing</name>
    <message>
        <source>PRINT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::RemainingBalanceDialog</name>
    <message>
        <source>Remaining Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Payment Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such payment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::ResultWindow</name>
    <message>
        <source>PRINT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window has no page to print.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::SaveFileAsDialog</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::ScheduleForm</name>
    <message>
        <source>Mortgage Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balloon Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year End:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRINCIPAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTEREST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Payments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remaining Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Larger Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Payment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::ScheduleWindow</name>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::ToolBar</name>
    <message>
        <source>Tool Bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvant::WhatIfDialog</name>
    <message>
        <source>Close the dialog with OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
