<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Apr</name>
    <message>
        <source>The amount financed is %s; it must be above 0.00.</source>
        <translation>Der finanzierte Betrag ist %s; er muss über 0.00 liegen.</translation>
    </message>
    <message>
        <source>There are no payments.</source>
        <translation>Es gibt keine Raten.</translation>
    </message>
    <message>
        <source>%d unit periods a year: it must be 1, 2, 4, 6, 12, 13, 24, 26 or 52.</source>
        <translation>%d Einheitsperioden pro Jahr: es müssen 1, 2, 4, 6, 12, 13, 24, 26 oder 52 sein.</translation>
    </message>
    <message>
        <source>The first period must be a whole number of unit periods and a fraction D/U of one, D from 0 to U - 1.</source>
        <translation>Die erste Periode muss eine ganze Zahl von Einheitsperioden und ein Bruchteil D/U einer Einheitsperiode sein, D von 0 bis U - 1.</translation>
    </message>
    <message>
        <source>The first payment falls at the advance; it must come after it.</source>
        <translation>Die erste Rate fällt auf die Auszahlung; sie muss danach kommen.</translation>
    </message>
    <message>
        <source>The payments add up to more than the rate can be computed for.</source>
        <translation>Die Raten ergeben zusammen mehr, als sich ein Zinssatz dafür berechnen lässt.</translation>
    </message>
    <message>
        <source>The payments add up to %s, less than the amount financed, %s: no rate at or above 0%% repays it.</source>
        <translation>Die Raten ergeben zusammen %s, weniger als der finanzierte Betrag, %s: kein Zinssatz ab 0%% tilgt ihn.</translation>
    </message>
    <message>
        <source>The rate is too large to compute.</source>
        <translation>Der Zinssatz ist zu groß, um ihn zu berechnen.</translation>
    </message>
</context>
<context>
    <name>Budget</name>
    <message>
        <source>A payment of $ %s covers $ %s at %s %% in %s, which need $ %s.</source>
        <translation>Eine Rate von $ %s deckt $ %s zu %s %% über %s, die $ %s erfordern.</translation>
    </message>
    <message>
        <source>A payment of $ %s does not cover $ %s at %s %% in %s or less, which need $ %s.</source>
        <translation>Eine Rate von $ %s deckt $ %s zu %s %% über %s oder weniger nicht, die $ %s erfordern.</translation>
    </message>
    <message>
        <source>A payment of $ %s does not cover $ %s at %s %% in %s, which need $ %s.</source>
        <translation>Eine Rate von $ %s deckt $ %s zu %s %% über %s nicht, die $ %s erfordern.</translation>
    </message>
    <message>
        <source>A payment of $ %s covers the largest amount, $ %s at %s %% in %s, which need $ %s.</source>
        <translation>Eine Rate von $ %s deckt den größten Betrag, $ %s zu %s %% über %s, die $ %s erfordern.</translation>
    </message>
    <message>
        <source>A payment of $ %s covers the highest rate, $ %s at %s %% in %s, which need $ %s.</source>
        <translation>Eine Rate von $ %s deckt den höchsten Zinssatz, $ %s zu %s %% über %s, die $ %s erfordern.</translation>
    </message>
    <message>
        <source>%d year</source>
        <translation>%d Jahr</translation>
    </message>
    <message>
        <source>%d years</source>
        <translation>%d Jahre</translation>
    </message>
    <message>
        <source>%d month</source>
        <translation>%d Monat</translation>
    </message>
    <message>
        <source>%d months</source>
        <translation>%d Monate</translation>
    </message>
    <message>
        <source>%s and %s</source>
        <translation>%s und %s</translation>
    </message>
    <message>
        <source>The payment you can make must be a number.</source>
        <translation>Die mögliche Rate muss eine Zahl sein.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>	[ BALANCE CHART ]</source>
        <translation>	[ RESTSCHULDDIAGRAMM ]</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>With plan</source>
        <translation>Mit Plan</translation>
    </message>
    <message>
        <source>Additional Payments: the what-if belongs to another schedule window</source>
        <translation>Zusätzliche Zahlungen: die Rechnung gehört zu einem anderen Tilgungsplanfenster</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Payment Amount:</source>
        <translation>Ratenhöhe:</translation>
    </message>
    <message>
        <source>Total Interest Paid:</source>
        <translation>Gezahlte Zinsen gesamt:</translation>
    </message>
    <message>
        <source>Last Payment:</source>
        <translation>Letzte Rate:</translation>
    </message>
    <message>
        <source>Balloon Payment:</source>
        <translation>Ballonzahlung:</translation>
    </message>
    <message>
        <source>last payment in %d</source>
        <translation>letzte Rate %d</translation>
    </message>
    <message>
        <source>not paid off within %d payments</source>
        <translation>nicht getilgt innerhalb von %d Raten</translation>
    </message>
    <message>
        <source>%s at $ %.2f a payment: %s, interest saved $ %.2f</source>
        <translation>%s bei $ %.2f je Rate: %s, Zinsen gespart $ %.2f</translation>
    </message>
    <message>
        <source>%s, interest %s</source>
        <translation>%s, Zinsen %s</translation>
    </message>
    <message>
        <source>%s: not drawn. %s</source>
        <translation>%s: nicht gezeichnet. %s</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Restschulddiagramm</translation>
    </message>
    <message>
        <source>Balance chart of $ %s at %s%%</source>
        <translation>Restschulddiagramm für $ %s zu %s%%</translation>
    </message>
    <message>
        <source>Payment $ %.2f, %d payments. Total interest $ %.2f; last payment %s.</source>
        <translation>Rate $ %.2f, %d Raten. Zinsen gesamt $ %.2f; letzte Rate %s.</translation>
    </message>
    <message>
        <source>the last payment is in %d</source>
        <translation>die letzte Rate fällt ins Jahr %d</translation>
    </message>
    <message>
        <source>the loan is not paid off within %d payments</source>
        <translation>das Darlehen ist innerhalb von %d Raten nicht getilgt</translation>
    </message>
    <message>
        <source>At $ %.2f a payment %s and $ %.2f of interest is saved.</source>
        <translation>Bei $ %.2f je Rate: %s, und $ %.2f Zinsen werden gespart.</translation>
    </message>
    <message>
        <source>The Additional Payments what-if belongs to another schedule window.</source>
        <translation>Die Rechnung Zusätzliche Zahlungen gehört zu einem anderen Tilgungsplanfenster.</translation>
    </message>
    <message>
        <source>With the plan %s, %s.</source>
        <translation>Mit dem Plan: %s, %s.</translation>
    </message>
    <message>
        <source>The plan is not drawn: %s</source>
        <translation>Der Plan ist nicht gezeichnet: %s</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>Replace existing
 %s?</source>
        <translation>Vorhandene Datei
 %s ersetzen?</translation>
    </message>
    <message>
        <source>No filename specified.</source>
        <translation>Kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>Wildcards not allowed.</source>
        <translation>Platzhalter sind nicht erlaubt.</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Interest paid for %d</source>
        <translation>Gezahlte Zinsen %d</translation>
    </message>
    <message>
        <source>Total Interest Paid</source>
        <translation>Gezahlte Zinsen gesamt</translation>
    </message>
    <message>
        <source>Amortization schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>PRINCIPAL</source>
        <translation>TILGUNG</translation>
    </message>
    <message>
        <source>INTEREST</source>
        <translation>ZINSEN</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>RESTSCHULD</translation>
    </message>
    <message>
        <source>Interest paid for %d: $ %7.2f</source>
        <translation>Gezahlte Zinsen %d: $ %7.2f</translation>
    </message>
    <message>
        <source>Total Interest Paid: $ %7.2f</source>
        <translation>Gezahlte Zinsen gesamt: $ %7.2f</translation>
    </message>
</context>
<context>
    <name>Offers</name>
    <message>
        <source>Offer %d: </source>
        <translation>Angebot %d: </translation>
    </message>
    <message>
        <source>%s is out of range (%s to %s).</source>
        <translation>%s liegt außerhalb des Bereichs (%s bis %s).</translation>
    </message>
    <message>
        <source>The amount %s is out of range (%s to %s).</source>
        <translation>Der Betrag %s liegt außerhalb des Bereichs (%s bis %s).</translation>
    </message>
    <message>
        <source>The amount %s is not a whole number of cents.</source>
        <translation>Der Betrag %s ist kein ganzer Centbetrag.</translation>
    </message>
    <message>
        <source>%s is not a number.</source>
        <translation>%s ist keine Zahl.</translation>
    </message>
    <message>
        <source>Years 0 and Months 0 give no payments.</source>
        <translation>Jahre 0 und Monate 0 ergeben keine Raten.</translation>
    </message>
    <message>
        <source>Points %s (%s) and Fees %s reach the amount, %s.</source>
        <translation>Disagio %s (%s) und Gebühren %s erreichen den Betrag, %s.</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Home value</source>
        <translation>Immobilienwert</translation>
    </message>
    <message>
        <source>Property tax</source>
        <translation>Grundsteuer</translation>
    </message>
    <message>
        <source>Homeowner&apos;s insurance</source>
        <translation>Gebäudeversicherung</translation>
    </message>
    <message>
        <source>Dues</source>
        <translation>Hausgeld</translation>
    </message>
    <message>
        <source>Mortgage insurance rate</source>
        <translation>Satz der Hypothekenversicherung</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>Betrachtungszeitraum</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Disagio</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Gebühren</translation>
    </message>
    <message>
        <source>There is no offer to compute.</source>
        <translation>Es gibt kein Angebot zu berechnen.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>ends with payment %d (%s)</source>
        <translation>endet mit Rate %d (%s)</translation>
    </message>
    <message>
        <source>Offer %d</source>
        <translation>Angebot %d</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>at once</source>
        <translation>sofort</translation>
    </message>
    <message>
        <source>payment %d</source>
        <translation>Rate %d</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Payments a year</source>
        <translation>Raten pro Jahr</translation>
    </message>
    <message>
        <source>Property tax a year</source>
        <translation>Grundsteuer pro Jahr</translation>
    </message>
    <message>
        <source>Homeowner&apos;s insurance a year</source>
        <translation>Gebäudeversicherung pro Jahr</translation>
    </message>
    <message>
        <source>Dues a month</source>
        <translation>Hausgeld pro Monat</translation>
    </message>
    <message>
        <source>%s of the amount a year</source>
        <translation>%s des Betrags pro Jahr</translation>
    </message>
    <message>
        <source>%d year</source>
        <translation>%d Jahr</translation>
    </message>
    <message>
        <source>%d years</source>
        <translation>%d Jahre</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Mortgage insurance</source>
        <translation>Hypothekenversicherung</translation>
    </message>
    <message>
        <source>Insurance ends with payment</source>
        <translation>Versicherung endet mit Rate</translation>
    </message>
    <message>
        <source>Escrow</source>
        <translation>Steuer/Versicherung</translation>
    </message>
    <message>
        <source>Total first payment</source>
        <translation>Erste Zahlung gesamt</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Effektiver Jahreszins</translation>
    </message>
    <message>
        <source>Total interest percentage</source>
        <translation>Zinsen gesamt in Prozent</translation>
    </message>
    <message>
        <source>In %d year: payments</source>
        <translation>In %d Jahr: Raten</translation>
    </message>
    <message>
        <source>In %d years: payments</source>
        <translation>In %d Jahren: Raten</translation>
    </message>
    <message>
        <source>In %d year: total paid</source>
        <translation>In %d Jahr: gezahlt gesamt</translation>
    </message>
    <message>
        <source>In %d years: total paid</source>
        <translation>In %d Jahren: gezahlt gesamt</translation>
    </message>
    <message>
        <source>In %d year: principal paid off</source>
        <translation>In %d Jahr: getilgt</translation>
    </message>
    <message>
        <source>In %d years: principal paid off</source>
        <translation>In %d Jahren: getilgt</translation>
    </message>
    <message>
        <source>Cash at closing</source>
        <translation>Zahlung bei Abschluss</translation>
    </message>
    <message>
        <source>Break-even against offer 1</source>
        <translation>Gewinnschwelle ggü. Angebot 1</translation>
    </message>
</context>
<context>
    <name>ParameterFile</name>
    <message>
        <source>%s is not a %s loan file</source>
        <translation>%s ist keine %s-Darlehensdatei</translation>
    </message>
    <message>
        <source>Unable to Write
 %s
%s</source>
        <translation>Schreiben nicht möglich
 %s
%s</translation>
    </message>
</context>
<context>
    <name>PcStatus</name>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
</context>
<context>
    <name>Periods</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erstes</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Zweites</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Drittes</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Viertes</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>the file&apos;s event %d</source>
        <translation>Ereignis %d der Datei</translation>
    </message>
    <message>
        <source>event %d</source>
        <translation>Ereignis %d</translation>
    </message>
    <message>
        <source>The file&apos;s event %d, %s: %s</source>
        <translation>Ereignis %d der Datei, %s: %s</translation>
    </message>
    <message>
        <source>Event %d, %s: %s</source>
        <translation>Ereignis %d, %s: %s</translation>
    </message>
    <message>
        <source>there is no payment %d; the plan&apos;s payments run from 1 to %d, the balloon payment.</source>
        <translation>es gibt keine Rate %d; die Raten des Plans reichen von 1 bis %d, der Ballonzahlung.</translation>
    </message>
    <message>
        <source>there is no payment %d; the plan&apos;s payments run from 1 to %d.</source>
        <translation>es gibt keine Rate %d; die Raten des Plans reichen von 1 bis %d.</translation>
    </message>
    <message>
        <source>Lump sum</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Extra every payment</source>
        <translation>Zusatz je Rate</translation>
    </message>
    <message>
        <source>Rate change</source>
        <translation>Zinsänderung</translation>
    </message>
    <message>
        <source>Recast</source>
        <translation>Neuberechnung</translation>
    </message>
    <message>
        <source>Payment holiday</source>
        <translation>Ratenpause</translation>
    </message>
    <message>
        <source>the lump sum with payment %d</source>
        <translation>die Sondertilgung mit Rate %d</translation>
    </message>
    <message>
        <source>the extra with every payment from %d to %s</source>
        <translation>der Zusatz je Rate von %d bis %s</translation>
    </message>
    <message>
        <source>the extra with every payment from %d on</source>
        <translation>der Zusatz je Rate ab %d</translation>
    </message>
    <message>
        <source>the rate change with payment %d</source>
        <translation>die Zinsänderung mit Rate %d</translation>
    </message>
    <message>
        <source>the recast with payment %d</source>
        <translation>die Neuberechnung mit Rate %d</translation>
    </message>
    <message>
        <source>the payment holiday from %d to %s</source>
        <translation>die Ratenpause von %d bis %s</translation>
    </message>
    <message>
        <source>a holiday needs its last payment.</source>
        <translation>eine Ratenpause braucht ihre letzte Rate.</translation>
    </message>
    <message>
        <source>its last payment comes before its first.</source>
        <translation>seine letzte Rate liegt vor seiner ersten.</translation>
    </message>
    <message>
        <source>it takes in payment %d, the balloon payment; a holiday ends before it.</source>
        <translation>sie schließt Rate %d ein, die Ballonzahlung; eine Ratenpause endet davor.</translation>
    </message>
    <message>
        <source>it takes in payment %d, the plan&apos;s last payment; a holiday ends before it.</source>
        <translation>sie schließt Rate %d ein, die letzte Rate des Plans; eine Ratenpause endet davor.</translation>
    </message>
    <message>
        <source>it overlaps %s, %s; holidays do not overlap.</source>
        <translation>sie überschneidet sich mit %s, %s; Ratenpausen überschneiden sich nicht.</translation>
    </message>
    <message>
        <source>the amount is %s; it must lie from 0.01 to 9,999,999.99.</source>
        <translation>der Betrag ist %s; er muss zwischen 0.01 und 9,999,999.99 liegen.</translation>
    </message>
    <message>
        <source>the rate is %s%%; it must lie from 1.00%% to 20.00%%.</source>
        <translation>der Zinssatz ist %s%%; er muss zwischen 1.00%% und 20.00%% liegen.</translation>
    </message>
    <message>
        <source>%s changes the rate with that payment already; a payment takes one rate change or recast at most.</source>
        <translation>%s ändert den Zinssatz mit dieser Rate schon; eine Rate nimmt höchstens eine Zinsänderung oder Neuberechnung.</translation>
    </message>
    <message>
        <source>%s recasts the payment with that payment already; a payment takes one rate change or recast at most.</source>
        <translation>%s berechnet die Rate mit dieser Rate schon neu; eine Rate nimmt höchstens eine Zinsänderung oder Neuberechnung.</translation>
    </message>
    <message>
        <source>The loan has no payments to plan.</source>
        <translation>Das Darlehen hat keine Raten, die sich planen lassen.</translation>
    </message>
    <message>
        <source>the balance grows too large to compute to the cent.</source>
        <translation>die Restschuld wird zu groß, um sie auf den Cent genau zu berechnen.</translation>
    </message>
    <message>
        <source>early %s</source>
        <translation>Anfang %s</translation>
    </message>
    <message>
        <source>late %s</source>
        <translation>Ende %s</translation>
    </message>
    <message>
        <source>rate %s</source>
        <translation>Zins %s</translation>
    </message>
    <message>
        <source>recast %.2f</source>
        <translation>Neuberechnung %.2f</translation>
    </message>
    <message>
        <source>holiday</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>as scheduled</source>
        <translation>wie geplant</translation>
    </message>
    <message>
        <source>%d payment sooner</source>
        <translation>%d Rate früher</translation>
    </message>
    <message>
        <source>%d payments sooner</source>
        <translation>%d Raten früher</translation>
    </message>
    <message>
        <source>%d payment later</source>
        <translation>%d Rate später</translation>
    </message>
    <message>
        <source>%d payments later</source>
        <translation>%d Raten später</translation>
    </message>
    <message>
        <source>$ %.2f more</source>
        <translation>$ %.2f mehr</translation>
    </message>
    <message>
        <source>saved $ %.2f</source>
        <translation>gespart $ %.2f</translation>
    </message>
    <message>
        <source>Paid off with payment %d (%s), %s; last payment $ %.2f.</source>
        <translation>Getilgt mit Rate %d (%s), %s; letzte Rate $ %.2f.</translation>
    </message>
    <message>
        <source>Interest $ %.2f, %s.</source>
        <translation>Zinsen $ %.2f, %s.</translation>
    </message>
    <message>
        <source>Payment plan schedule</source>
        <translation>Tilgungsplan des Zahlungsplans</translation>
    </message>
    <message>
        <source>EXTRA</source>
        <translation>SONDER</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>EREIGNIS</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>Prepared for:</source>
        <translation>Erstellt für:</translation>
    </message>
    <message>
        <source>by:</source>
        <translation>von:</translation>
    </message>
    <message>
        <source>Mortgage Amount: $%9.2f</source>
        <translation>Darlehensbetrag: $%9.2f</translation>
    </message>
    <message>
        <source>Payments: %3.2d</source>
        <translation>Raten: %3.2d</translation>
    </message>
    <message>
        <source>Interest Rate: %5.2f%%</source>
        <translation>Zinssatz: %5.2f%%</translation>
    </message>
    <message>
        <source>Payment Amount: $%7.2f</source>
        <translation>Ratenhöhe: $%7.2f</translation>
    </message>
    <message>
        <source>Balloon Payment: %3.2d</source>
        <translation>Ballonzahlung: %3.2d</translation>
    </message>
    <message>
        <source>	[ LOAN OFFERS ]</source>
        <translation>	[ DARLEHENSANGEBOTE ]</translation>
    </message>
    <message>
        <source>		PRINCIPAL	INTEREST	INSURANCE	 BALANCE	PAYMENT #</source>
        <translation>		TILGUNG	ZINSEN	PRÄMIE	 RESTSCHULD	RATE NR.</translation>
    </message>
    <message>
        <source>mortgage insurance %s</source>
        <translation>Hypothekenversicherung %s</translation>
    </message>
    <message>
        <source>no mortgage insurance</source>
        <translation>keine Hypothekenversicherung</translation>
    </message>
    <message>
        <source>%s%% for %d years and %d months, points %s (%s), fees %s</source>
        <translation>%s%% für %d Jahre und %d Monate, Disagio %s (%s), Gebühren %s</translation>
    </message>
    <message>
        <source>Mortgage insurance %s a payment, %s</source>
        <translation>Hypothekenversicherung %s je Rate, %s</translation>
    </message>
    <message>
        <source>No mortgage insurance</source>
        <translation>Keine Hypothekenversicherung</translation>
    </message>
    <message>
        <source>In %d year: %d payments, total paid %s, principal paid off %s</source>
        <translation>In %d Jahr: %d Raten, gezahlt gesamt %s, getilgt %s</translation>
    </message>
    <message>
        <source>In %d years: %d payments, total paid %s, principal paid off %s</source>
        <translation>In %d Jahren: %d Raten, gezahlt gesamt %s, getilgt %s</translation>
    </message>
    <message>
        <source>	[ PAYMENT PLAN ]</source>
        <translation>	[ ZAHLUNGSPLAN ]</translation>
    </message>
    <message>
        <source>	EVENT	KIND	FROM	TO	AMOUNT OR RATE</source>
        <translation>	NR.	ART	AB	BIS	BETRAG/ZINSSATZ</translation>
    </message>
    <message>
        <source>	No events: the loan&apos;s own payments.</source>
        <translation>	Keine Ereignisse: die eigenen Raten des Darlehens.</translation>
    </message>
    <message>
        <source>		PRINCIPAL	EXTRA	INTEREST	 BALANCE	PAYMENT #</source>
        <translation>		TILGUNG	SONDER	ZINSEN	 RESTSCHULD	RATE NR.</translation>
    </message>
    <message>
        <source>	End of Payment Plan</source>
        <translation>	Ende des Zahlungsplans</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>PAYMENT TABLE</source>
        <translation>RATENTABELLE</translation>
    </message>
    <message>
        <source>MORTGAGE TABLE</source>
        <translation>HYPOTHEKENTABELLE</translation>
    </message>
    <message>
        <source>%s, continued</source>
        <translation>%s, Fortsetzung</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>The number of payments a year is %d; it must be 1, 4, 12 or 24.</source>
        <translation>Die Anzahl der Raten pro Jahr ist %d; sie muss 1, 4, 12 oder 24 sein.</translation>
    </message>
    <message>
        <source>The start month is %d; it must be a month from January (0) to December (11).</source>
        <translation>Der Startmonat ist %d; er muss ein Monat von Januar (0) bis Dezember (11) sein.</translation>
    </message>
    <message>
        <source>The year-end month is %d; it must be a month from January (0) to December (11).</source>
        <translation>Der Monat des Jahresendes ist %d; er muss ein Monat von Januar (0) bis Dezember (11) sein.</translation>
    </message>
    <message>
        <source>The interest rate is %s; a schedule needs a rate above 0%%.</source>
        <translation>Der Zinssatz ist %s; ein Tilgungsplan braucht einen Zinssatz über 0%%.</translation>
    </message>
    <message>
        <source>The interest rate %s is too large to compute.</source>
        <translation>Der Zinssatz %s ist zu groß, um ihn zu berechnen.</translation>
    </message>
    <message>
        <source>The interest rate %s is too small to compute a payment.</source>
        <translation>Der Zinssatz %s ist zu klein, um eine Rate zu berechnen.</translation>
    </message>
    <message>
        <source>The amount %s is too large to compute.</source>
        <translation>Der Betrag %s ist zu groß, um ihn zu berechnen.</translation>
    </message>
    <message>
        <source>The loan has no payments: a duration of %d years and %d further payments gives %d.</source>
        <translation>Das Darlehen hat keine Raten: eine Laufzeit von %d Jahren und %d weiteren Raten ergibt %d.</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Error registering window class</source>
        <translation>Fehler beim Registrieren der Fensterklasse</translation>
    </message>
    <message>
        <source>Window creation failed!</source>
        <translation>Das Fenster konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Could not locate
 Library: %s!</source>
        <translation>Nicht gefunden:
 Bibliothek: %s!</translation>
    </message>
    <message>
        <source>Mortgage Amount:</source>
        <translation>Darlehensbetrag:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Zinssatz:</translation>
    </message>
    <message>
        <source>Payments:</source>
        <translation>Raten:</translation>
    </message>
    <message>
        <source>RATES</source>
        <translation>ZINS</translation>
    </message>
    <message>
        <source>Increment Amount:</source>
        <translation>Schrittweite:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Edit data for calculation of amortization</source>
        <translation>Daten für die Berechnung des Tilgungsplans bearbeiten</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Select a file from the list of files</source>
        <translation>Eine Datei aus der Liste wählen</translation>
    </message>
    <message>
        <source>Enter a file name to save the file</source>
        <translation>Einen Dateinamen zum Speichern eingeben</translation>
    </message>
    <message>
        <source>Select year, frequency, balloon payment and months</source>
        <translation>Jahr, Häufigkeit, Ballonzahlung und Monate wählen</translation>
    </message>
    <message>
        <source>Select the interest type</source>
        <translation>Die Zinsart wählen</translation>
    </message>
    <message>
        <source>Information on the program and Brenmoor</source>
        <translation>Informationen über das Programm und Brenmoor</translation>
    </message>
    <message>
        <source>Information displayed may not be accurate for clones</source>
        <translation>Die angezeigten Angaben sind bei Nachbauten möglicherweise ungenau</translation>
    </message>
    <message>
        <source>Enter a file name to export to</source>
        <translation>Einen Dateinamen für den Export eingeben</translation>
    </message>
    <message>
        <source>Select Printer and Options</source>
        <translation>Drucker und Optionen wählen</translation>
    </message>
    <message>
        <source>Windows Calculator©</source>
        <translation>Windows-Rechner©</translation>
    </message>
    <message>
        <source>Select items to appear on printed amortization</source>
        <translation>Angaben für den gedruckten Tilgungsplan wählen</translation>
    </message>
    <message>
        <source>Hit Enter key or click ABORT to stop</source>
        <translation>Eingabetaste drücken oder ABBRECHEN klicken, um anzuhalten</translation>
    </message>
    <message>
        <source>Affect Of Additional Payments</source>
        <translation>Wirkung zusätzlicher Zahlungen</translation>
    </message>
    <message>
        <source>Remaining Balance After Selected Payment</source>
        <translation>Restschuld nach der gewählten Rate</translation>
    </message>
    <message>
        <source>	[ AMORTIZATION SCHEDULE ]</source>
        <translation>	[ TILGUNGSPLAN ]</translation>
    </message>
    <message>
        <source>		PRINCIPAL	INTEREST	 BALANCE	PAYMENT #</source>
        <translation>		TILGUNG	ZINSEN	 RESTSCHULD	RATE NR.</translation>
    </message>
    <message>
        <source>	Interest Paid for %d: $ %6.2f</source>
        <translation>	Gezahlte Zinsen %d: $ %6.2f</translation>
    </message>
    <message>
        <source>	Total Interest Paid: $ %7.2f</source>
        <translation>	Gezahlte Zinsen gesamt: $ %7.2f</translation>
    </message>
    <message>
        <source>	End of Amortization</source>
        <translation>	Ende des Tilgungsplans</translation>
    </message>
    <message>
        <source>Enter the payment you can make and what to solve for</source>
        <translation>Die mögliche Rate eingeben und wählen, was berechnet wird</translation>
    </message>
    <message>
        <source>Focus on Indicated Child Window</source>
        <translation>Das gewählte Fenster aktivieren</translation>
    </message>
    <message>
        <source>Resize Window</source>
        <translation>Fenstergröße ändern</translation>
    </message>
    <message>
        <source>Move Window</source>
        <translation>Fenster verschieben</translation>
    </message>
    <message>
        <source>Minimize Window to Icon</source>
        <translation>Fenster zum Symbol verkleinern</translation>
    </message>
    <message>
        <source>Maximize Window to Fill Screen</source>
        <translation>Fenster auf volle Größe bringen</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Restore to Previous Size</source>
        <translation>Vorherige Größe wiederherstellen</translation>
    </message>
    <message>
        <source>Switch to Another Task</source>
        <translation>Zu einer anderen Anwendung wechseln</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Payment Table</source>
        <translation>Ratentabelle</translation>
    </message>
    <message>
        <source>Mortgage Table</source>
        <translation>Hypothekentabelle</translation>
    </message>
    <message>
        <source>Balance by year</source>
        <translation>Restschuld nach Jahren</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>With larger payments</source>
        <translation>Mit höheren Raten</translation>
    </message>
    <message>
        <source>With plan</source>
        <translation>Mit Plan</translation>
    </message>
</context>
<context>
    <name>WhatIf</name>
    <message>
        <source>Use for simple interest loans only.</source>
        <translation>Nur für Darlehen mit einfacher Verzinsung.</translation>
    </message>
    <message>
        <source>There is no payment %ld; the loan has %d payments.</source>
        <translation>Es gibt keine Rate %ld; das Darlehen hat %d Raten.</translation>
    </message>
</context>
<context>
    <name>quorvant::AbortDialog</name>
    <message>
        <source>Sending</source>
        <translation>Sende</translation>
    </message>
    <message>
        <source>to print spooler.</source>
        <translation>an die Druckwarteschlange.</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>DRUCKEN</translation>
    </message>
</context>
<context>
    <name>quorvant::AboutDialog</name>
    <message>
        <source>About Quorvant</source>
        <translation>Über Quorvant</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 Version %2</translation>
    </message>
    <message>
        <source>Copyright © 1992</source>
        <translation>Copyright © 1992</translation>
    </message>
    <message>
        <source>Brenmoor</source>
        <translation>Brenmoor</translation>
    </message>
    <message>
        <source>Check mark</source>
        <translation>Häkchen</translation>
    </message>
    <message>
        <source>Compiled: %1 </source>
        <translation>Kompiliert: %1 </translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Mehr...</translation>
    </message>
</context>
<context>
    <name>quorvant::AccessibleMenus</name>
    <message>
        <source>%1 menu</source>
        <translation>Menü %1</translation>
    </message>
</context>
<context>
    <name>quorvant::AdditionalPaymentsDialog</name>
    <message>
        <source>Additional Payments</source>
        <translation>Zusätzliche Zahlungen</translation>
    </message>
    <message>
        <source>Additional payment amount:</source>
        <translation>Zusätzlicher Betrag je Rate:</translation>
    </message>
    <message>
        <source>New duration:</source>
        <translation>Neue Laufzeit:</translation>
    </message>
    <message>
        <source>Interest saved:</source>
        <translation>Ersparte Zinsen:</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Keine Zahl: %1</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
</context>
<context>
    <name>quorvant::BudgetDialog</name>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>&amp;Payment you can make:</source>
        <translation>&amp;Mögliche Rate:</translation>
    </message>
    <message>
        <source>Solve for:</source>
        <translation>Berechnen:</translation>
    </message>
    <message>
        <source>&amp;Amount</source>
        <translation>&amp;Betrag</translation>
    </message>
    <message>
        <source>Interest &amp;Rate</source>
        <translation>&amp;Zinssatz</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>&amp;Laufzeit</translation>
    </message>
    <message>
        <source>Solve for</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Rate:</translation>
    </message>
    <message>
        <source>Number of payments:</source>
        <translation>Anzahl der Raten:</translation>
    </message>
    <message>
        <source>Total interest:</source>
        <translation>Zinsen gesamt:</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Payment must be between $0.01 and $9,999,999.99</source>
        <translation>Die Rate muss zwischen $0.01 und $9,999,999.99 liegen</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Keine Zahl: %1</translation>
    </message>
    <message>
        <source>Payment must be in whole cents</source>
        <translation>Die Rate muss in ganzen Cent angegeben sein</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>Interest rate:</source>
        <translation>Zinssatz:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Laufzeit:</translation>
    </message>
    <message>
        <source>The loan as it stands needs %1 a payment.</source>
        <translation>Das Darlehen, wie es ist, erfordert %1 je Rate.</translation>
    </message>
</context>
<context>
    <name>quorvant::Calculator</name>
    <message>
        <source>No desktop calculator is installed.
 Install one of %1, or name yours as Calculator= in quorvant.conf in the settings folder.</source>
        <translation>Es ist kein Taschenrechner installiert.
 Installieren Sie einen von %1, oder nennen Sie Ihren als Calculator= in quorvant.conf im Einstellungsordner.</translation>
    </message>
    <message>
        <source>Could not start the calculator
 %1</source>
        <translation>Der Rechner konnte nicht gestartet werden
 %1</translation>
    </message>
</context>
<context>
    <name>quorvant::Commands</name>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open Existing Parameter File</source>
        <translation>Vorhandene Parameterdatei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Save Current Parameters to an Open File</source>
        <translation>Aktuelle Parameter in der geöffneten Datei speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save Current Parameters to a New File</source>
        <translation>Aktuelle Parameter in einer neuen Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print an Amortization Schedule</source>
        <translation>Einen Tilgungsplan drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>Preview the Printed Amortization Schedule</source>
        <translation>Den gedruckten Tilgungsplan vorab ansehen</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Select Printer and Options</source>
        <translation>Drucker und Optionen wählen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export to a Spreadsheet File</source>
        <translation>In eine Tabellenkalkulationsdatei exportieren</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Open the Most Recent Parameter File</source>
        <translation>Die zuletzt verwendete Parameterdatei öffnen</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Open the Second Most Recent Parameter File</source>
        <translation>Die zweitletzte Parameterdatei öffnen</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Open the Third Most Recent Parameter File</source>
        <translation>Die drittletzte Parameterdatei öffnen</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Open the Fourth Most Recent Parameter File</source>
        <translation>Die viertletzte Parameterdatei öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit Quorvant for Windows</source>
        <translation>Quorvant für Windows beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Dialog</source>
        <translation>Dialog zum Bearbeiten</translation>
    </message>
    <message>
        <source>Payment &amp;Table</source>
        <translation>&amp;Ratentabelle</translation>
    </message>
    <message>
        <source>Display Payment Comparison Window</source>
        <translation>Fenster mit dem Ratenvergleich anzeigen</translation>
    </message>
    <message>
        <source>Payment Table</source>
        <translation>Ratentabelle</translation>
    </message>
    <message>
        <source>Comparative payments for different loans</source>
        <translation>Vergleich der Raten verschiedener Darlehen</translation>
    </message>
    <message>
        <source>&amp;Mortgage Table</source>
        <translation>&amp;Hypothekentabelle</translation>
    </message>
    <message>
        <source>Display Mortgage Comparison Window</source>
        <translation>Fenster mit dem Hypothekenvergleich anzeigen</translation>
    </message>
    <message>
        <source>Mortgage Table</source>
        <translation>Hypothekentabelle</translation>
    </message>
    <message>
        <source>Comparative totals for different loan durations</source>
        <translation>Vergleich der Gesamtbeträge verschiedener Laufzeiten</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>&amp;Tilgungsplan</translation>
    </message>
    <message>
        <source>Display Amortization Schedule Window</source>
        <translation>Fenster mit dem Tilgungsplan anzeigen</translation>
    </message>
    <message>
        <source>Schedule(%1)</source>
        <translation>Tilgungsplan(%1)</translation>
    </message>
    <message>
        <source>Use the scroll bar to view any part of the amortization</source>
        <translation>Mit der Bildlaufleiste jeden Teil des Tilgungsplans ansehen</translation>
    </message>
    <message>
        <source>Balance &amp;Chart</source>
        <translation>Restschuld&amp;diagramm</translation>
    </message>
    <message>
        <source>Display Balance Chart Window</source>
        <translation>Fenster mit dem Restschulddiagramm anzeigen</translation>
    </message>
    <message>
        <source>Balance Chart</source>
        <translation>Restschulddiagramm</translation>
    </message>
    <message>
        <source>Balance paid down over the years of the loan</source>
        <translation>Abbau der Restschuld über die Jahre des Darlehens</translation>
    </message>
    <message>
        <source>Payment P&amp;lan</source>
        <translation>&amp;Zahlungsplan</translation>
    </message>
    <message>
        <source>Display Payment Plan Window</source>
        <translation>Fenster mit dem Zahlungsplan anzeigen</translation>
    </message>
    <message>
        <source>Payment Plan</source>
        <translation>Zahlungsplan</translation>
    </message>
    <message>
        <source>Extra payments and rate changes, and the schedule they give</source>
        <translation>Sonderzahlungen und Zinsänderungen und der Tilgungsplan, der sich daraus ergibt</translation>
    </message>
    <message>
        <source>Loan &amp;Offers</source>
        <translation>Darlehens&amp;angebote</translation>
    </message>
    <message>
        <source>Compare Loan Offers</source>
        <translation>Darlehensangebote vergleichen</translation>
    </message>
    <message>
        <source>Loan Offers</source>
        <translation>Darlehensangebote</translation>
    </message>
    <message>
        <source>Offers side by side: their payments, APR and when the points pay off</source>
        <translation>Angebote nebeneinander: Raten, effektiver Jahreszins und wann sich das Disagio lohnt</translation>
    </message>
    <message>
        <source>&amp;PC Status...</source>
        <translation>&amp;PC-Status...</translation>
    </message>
    <message>
        <source>Display System Status Dialog</source>
        <translation>Dialog mit dem Systemstatus anzeigen</translation>
    </message>
    <message>
        <source>Tool &amp;Bar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Display or Close Tool Bar</source>
        <translation>Werkzeugleiste anzeigen oder schließen</translation>
    </message>
    <message>
        <source>Status Ba&amp;r</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Display or Close Status Bar</source>
        <translation>Statusleiste anzeigen oder schließen</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Parameter...</translation>
    </message>
    <message>
        <source>Open Parameter Dialog</source>
        <translation>Dialog Parameter öffnen</translation>
    </message>
    <message>
        <source>&amp;Interest Type...</source>
        <translation>&amp;Zinsart...</translation>
    </message>
    <message>
        <source>Open Interest Type Dialog</source>
        <translation>Dialog Zinsart öffnen</translation>
    </message>
    <message>
        <source>&amp;Budget...</source>
        <translation>&amp;Budget...</translation>
    </message>
    <message>
        <source>Solve the loan for the payment you can make</source>
        <translation>Das Darlehen zur Rate berechnen, die Sie zahlen können</translation>
    </message>
    <message>
        <source>&amp;Windows Calculator©</source>
        <translation>&amp;Windows-Rechner©</translation>
    </message>
    <message>
        <source>Run the Windows Calculator©</source>
        <translation>Den Windows-Rechner© starten</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Arrange Child Windows in Tiled Fashion</source>
        <translation>Fenster nebeneinander anordnen</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Über&amp;lappend</translation>
    </message>
    <message>
        <source>Cascade Child Windows</source>
        <translation>Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>Arrange &amp;Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>Arrange Child Window Icons</source>
        <translation>Fenstersymbole anordnen</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>&amp;Alle schließen</translation>
    </message>
    <message>
        <source>Close All Open Child Windows</source>
        <translation>Alle geöffneten Fenster schließen</translation>
    </message>
    <message>
        <source>&amp;Help for help</source>
        <translation>&amp;Hilfe zur Hilfe</translation>
    </message>
    <message>
        <source>Windows Help Assistance</source>
        <translation>Anleitung zur Hilfe</translation>
    </message>
    <message>
        <source>Help &amp;Index</source>
        <translation>Hilfe&amp;index</translation>
    </message>
    <message>
        <source>Main Help for Quorvant</source>
        <translation>Hauptseite der Hilfe zu Quorvant</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>About Dialog and Info</source>
        <translation>Dialog mit Informationen über Quorvant</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>quorvant::ContactDialog</name>
    <message>
        <source>Contacting Brenmoor</source>
        <translation>Kontakt zu Brenmoor</translation>
    </message>
    <message>
        <source>Questions about Quorvant? Write or call:</source>
        <translation>Fragen? Schreiben Sie oder rufen Sie an:</translation>
    </message>
    <message>
        <source>Ellen Hartwig, Customer Service</source>
        <translation>Ellen Hartwig, Kundendienst</translation>
    </message>
    <message>
        <source>Brenmoor Software</source>
        <translation>Brenmoor Software</translation>
    </message>
    <message>
        <source>1450 Calder Avenue, Suite 210</source>
        <translation>1450 Calder Avenue, Suite 210</translation>
    </message>
    <message>
        <source>Portland, OR 97205</source>
        <translation>Portland, OR 97205</translation>
    </message>
    <message>
        <source>Telephone (503) 555-0147</source>
        <translation>Telefon (503) 555-0147</translation>
    </message>
    <message>
        <source>Check mark</source>
        <translation>Häkchen</translation>
    </message>
</context>
<context>
    <name>quorvant::DialogParts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Use a decimal point: %1</source>
        <translation>Verwenden Sie einen Dezimalpunkt: %1</translation>
    </message>
</context>
<context>
    <name>quorvant::EditVariablesDialog</name>
    <message>
        <source>Edit Variables</source>
        <translation>Variablen bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Betrag:</translation>
    </message>
    <message>
        <source>&amp;Interest Rate:</source>
        <translation>&amp;Zinssatz:</translation>
    </message>
    <message>
        <source>&amp;Number of Years:</source>
        <translation>&amp;Anzahl Jahre:</translation>
    </message>
    <message>
        <source>&amp;Months:</source>
        <translation>&amp;Monate:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>B&amp;eschreibung:</translation>
    </message>
    <message>
        <source>&amp;By:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;For:</source>
        <translation>&amp;Für:</translation>
    </message>
    <message>
        <source>By, line %1</source>
        <translation>Von, Zeile %1</translation>
    </message>
    <message>
        <source>For, line %1</source>
        <translation>Für, Zeile %1</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Bleistift</translation>
    </message>
    <message>
        <source>Amount must be between $1,000.00 and $999,999.99</source>
        <translation>Der Betrag muss zwischen $1,000.00 und $999,999.99 liegen</translation>
    </message>
    <message>
        <source>Interest rate must be between 1.00% and 20.00%</source>
        <translation>Der Zinssatz muss zwischen 1.00% und 20.00% liegen</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>BEARBEITEN</translation>
    </message>
</context>
<context>
    <name>quorvant::FileCommands</name>
    <message>
        <source>Unable to Read
 %1
%2</source>
        <translation>Lesen nicht möglich
 %1
%2</translation>
    </message>
    <message>
        <source>Save changes to
 %1?</source>
        <translation>Änderungen in
 %1 speichern?</translation>
    </message>
    <message>
        <source>Save current changes to
 %1?</source>
        <translation>Aktuelle Änderungen in
 %1 speichern?</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>%1
no longer exists and leaves the list of recent files.</source>
        <translation>%1
existiert nicht mehr und wird aus der Liste der zuletzt verwendeten Dateien entfernt.</translation>
    </message>
</context>
<context>
    <name>quorvant::FileDialogBase</name>
    <message>
        <source>  &amp;Path:</source>
        <translation>  &amp;Pfad:</translation>
    </message>
    <message>
        <source>F&amp;iles</source>
        <translation>Da&amp;teien</translation>
    </message>
    <message>
        <source>&amp;Directories</source>
        <translation>&amp;Verzeichnisse</translation>
    </message>
</context>
<context>
    <name>quorvant::FrameWindow</name>
    <message>
        <source>Child Windows</source>
        <translation>Dokumentfenster</translation>
    </message>
    <message>
        <source>F1=Help</source>
        <translation>F1=Hilfe</translation>
    </message>
</context>
<context>
    <name>quorvant::HelpWindow</name>
    <message>
        <source>Quorvant Help</source>
        <translation>Quorvant-Hilfe</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Hilfethema</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Quorvant Help - %1</source>
        <translation>Quorvant-Hilfe - %1</translation>
    </message>
    <message>
        <source>%1 link</source>
        <translation>Verweis %1</translation>
    </message>
</context>
<context>
    <name>quorvant::InterestTypeDialog</name>
    <message>
        <source>Interest Type</source>
        <translation>Zinsart</translation>
    </message>
    <message>
        <source>Simple Interest</source>
        <translation>Einfache Verzinsung</translation>
    </message>
    <message>
        <source>Rule of 78</source>
        <translation>78er-Regel</translation>
    </message>
    <message>
        <source>Per cent sign</source>
        <translation>Prozentzeichen</translation>
    </message>
</context>
<context>
    <name>quorvant::LoanOffersWindow</name>
    <message>
        <source>percent of the amount a year</source>
        <translation>Prozent des Betrags pro Jahr</translation>
    </message>
    <message>
        <source>&amp;Add Offer</source>
        <translation>&amp;Neues Angebot</translation>
    </message>
    <message>
        <source>the loan&apos;s own, as in Edit Variables</source>
        <translation>die des Darlehens, wie in Variablen bearbeiten</translation>
    </message>
    <message>
        <source>the loan itself</source>
        <translation>das Darlehen selbst</translation>
    </message>
    <message>
        <source>Use This Offer</source>
        <translation>Dieses Angebot übernehmen</translation>
    </message>
    <message>
        <source>Remove Offer</source>
        <translation>Angebot entfernen</translation>
    </message>
    <message>
        <source>Loan offers</source>
        <translation>Darlehensangebote</translation>
    </message>
    <message>
        <source>the figures of each offer, an offer a column</source>
        <translation>die Zahlen jedes Angebots, ein Angebot je Spalte</translation>
    </message>
    <message>
        <source>ends with payment 999</source>
        <extracomment>The widest word group of an offer&apos;s figures, as the core words it.</extracomment>
        <translation>endet mit Rate 999</translation>
    </message>
    <message>
        <source>In 35 years: principal paid off</source>
        <extracomment>The widest label of the figures, as the core words it.</extracomment>
        <translation>Gewinnschwelle ggü. Angebot 1</translation>
    </message>
    <message>
        <source>Ho&amp;me value</source>
        <translation>&amp;Immobilienwert</translation>
    </message>
    <message>
        <source>Property &amp;tax a year</source>
        <translation>G&amp;rundsteuer pro Jahr</translation>
    </message>
    <message>
        <source>Homeowner&apos;s &amp;insurance a year</source>
        <translation>Gebäude&amp;versicherung pro Jahr</translation>
    </message>
    <message>
        <source>&amp;Dues a month</source>
        <translation>Hausge&amp;ld pro Monat</translation>
    </message>
    <message>
        <source>Mort&amp;gage insurance rate</source>
        <translation>&amp;Satz der Hypothekenversicherung</translation>
    </message>
    <message>
        <source>Hori&amp;zon in years</source>
        <translation>Be&amp;trachtungszeitraum in Jahren</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Zinssatz</translation>
    </message>
    <message>
        <source>&amp;Years</source>
        <translation>&amp;Jahre</translation>
    </message>
    <message>
        <source>Mo&amp;nths</source>
        <translation>&amp;Monate</translation>
    </message>
    <message>
        <source>&amp;Points</source>
        <translation>Disa&amp;gio</translation>
    </message>
    <message>
        <source>Fee&amp;s</source>
        <translation>Geb&amp;ühren</translation>
    </message>
    <message>
        <source>%1 needs a number.</source>
        <translation>%1 braucht eine Zahl.</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number.</source>
        <translation>%1 %2 ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range.</source>
        <translation>%1 %2 liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>%1 %2 is not a number.</source>
        <translation>%1 %2 ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number of cents.</source>
        <translation>%1 %2 ist kein ganzer Centbetrag.</translation>
    </message>
    <message>
        <source>%1 %2 has more than three decimals.</source>
        <translation>%1 %2 hat mehr als drei Nachkommastellen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>quorvant::MdiChild</name>
    <message>
        <source>OK to close window?</source>
        <translation>Fenster schließen?</translation>
    </message>
</context>
<context>
    <name>quorvant::MortgageTableWindow</name>
    <message>
        <source>Duration of loan must be at least 10 years</source>
        <translation>Die Laufzeit des Darlehens muss mindestens 10 Jahre betragen</translation>
    </message>
</context>
<context>
    <name>quorvant::OpenFileDialog</name>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ÖFFNEN</translation>
    </message>
</context>
<context>
    <name>quorvant::ParametersDialog</name>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Start &amp;Year:</source>
        <translation>Start&amp;jahr:</translation>
    </message>
    <message>
        <source>&amp;Balloon Payment:</source>
        <translation>&amp;Ballonzahlung:</translation>
    </message>
    <message>
        <source>&amp;Comparison Increment:</source>
        <translation>&amp;Vergleichsschritt:</translation>
    </message>
    <message>
        <source>&amp;Annual Payments:</source>
        <translation>&amp;Raten pro Jahr:</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>&amp;Start Month</source>
        <translation>&amp;Startmonat</translation>
    </message>
    <message>
        <source>&amp;End Month</source>
        <translation>&amp;Endmonat</translation>
    </message>
</context>
<context>
    <name>quorvant::PaymentPlanWindow</name>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Payment plan schedule</source>
        <translation>Tilgungsplan des Zahlungsplans</translation>
    </message>
    <message>
        <source>This loan uses the Rule of 78. A payment plan needs simple interest: choose Simple Interest in Options, Interest Type.</source>
        <translation>Dieses Darlehen verwendet die 78er-Regel. Ein Zahlungsplan braucht einfache Verzinsung: wählen Sie Einfache Verzinsung unter Optionen, Zinsart.</translation>
    </message>
    <message>
        <source>PRINCIPAL</source>
        <translation>TILGUNG</translation>
    </message>
    <message>
        <source>EXTRA</source>
        <translation>SONDER</translation>
    </message>
    <message>
        <source>INTEREST</source>
        <translation>ZINSEN</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>RESTSCHULD</translation>
    </message>
</context>
<context>
    <name>quorvant::PcStatusDialog</name>
    <message>
        <source>PC Status</source>
        <translation>PC-Status</translation>
    </message>
    <message>
        <source>Personal computer</source>
        <translation>Personal Computer</translation>
    </message>
    <message>
        <source>Current Path:</source>
        <translation>Aktueller Pfad:</translation>
    </message>
    <message>
        <source>Drive               Total Space              Free Space</source>
        <translation>Laufwerk            Gesamt                   Frei</translation>
    </message>
    <message>
        <source>Machine Type:</source>
        <translation>Rechnertyp:</translation>
    </message>
    <message>
        <source>Standard Memory:</source>
        <translation>Standardspeicher:</translation>
    </message>
    <message>
        <source>Free Memory:</source>
        <translation>Freier Speicher:</translation>
    </message>
    <message>
        <source>Parallel Ports:</source>
        <translation>Parallele Ports:</translation>
    </message>
    <message>
        <source>Serial Ports:</source>
        <translation>Serielle Ports:</translation>
    </message>
    <message>
        <source>Coprocessor:</source>
        <translation>Koprozessor:</translation>
    </message>
    <message>
        <source>Game Port:</source>
        <translation>Gameport:</translation>
    </message>
    <message>
        <source>DOS Version:</source>
        <translation>DOS-Version:</translation>
    </message>
    <message>
        <source>Windows Version:</source>
        <translation>Windows-Version:</translation>
    </message>
    <message>
        <source>Logical Drives:</source>
        <translation>Laufwerke:</translation>
    </message>
    <message>
        <source>Current Drive:</source>
        <translation>Arbeitslaufwerk:</translation>
    </message>
</context>
<context>
    <name>quorvant::PdfDocument</name>
    <message>
        <source>the PDF could not be started</source>
        <translation>das PDF konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>the document was not completed</source>
        <translation>das Dokument wurde nicht fertiggestellt</translation>
    </message>
</context>
<context>
    <name>quorvant::PlanEventsModel</name>
    <message>
        <source>Event %1, %2</source>
        <translation>Ereignis %1, %2</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Amount or Rate</source>
        <translation>Betrag/Zinssatz</translation>
    </message>
    <message>
        <source>A payment number is a whole number: %1</source>
        <translation>Eine Ratennummer ist eine ganze Zahl: %1</translation>
    </message>
    <message>
        <source>Payment number must be between 1 and %1</source>
        <translation>Die Ratennummer muss zwischen 1 und %1 liegen</translation>
    </message>
    <message>
        <source>Event %1, %2: %3</source>
        <translation>Ereignis %1, %2: %3</translation>
    </message>
    <message>
        <source>A holiday needs its last payment</source>
        <translation>Eine Ratenpause braucht ihre letzte Rate</translation>
    </message>
    <message>
        <source>Amount must be between $0.01 and $9,999,999.99</source>
        <translation>Der Betrag muss zwischen $0.01 und $9,999,999.99 liegen</translation>
    </message>
    <message>
        <source>Interest rate must be between 1.00% and 20.00%</source>
        <translation>Der Zinssatz muss zwischen 1.00% und 20.00% liegen</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Keine Zahl: %1</translation>
    </message>
</context>
<context>
    <name>quorvant::PrintJobTexts</name>
    <message>
        <source>Amortization</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Can not print amortization</source>
        <translation>Tilgungsplan kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Payment Table</source>
        <translation>Ratentabelle</translation>
    </message>
    <message>
        <source>Can not print payment table</source>
        <translation>Ratentabelle kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Mortgage Table</source>
        <translation>Hypothekentabelle</translation>
    </message>
    <message>
        <source>Can not print mortgage table</source>
        <translation>Hypothekentabelle kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Balance Chart</source>
        <translation>Restschulddiagramm</translation>
    </message>
    <message>
        <source>Can not print balance chart</source>
        <translation>Restschulddiagramm kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Payment Plan</source>
        <translation>Zahlungsplan</translation>
    </message>
    <message>
        <source>Can not print payment plan</source>
        <translation>Zahlungsplan kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Loan Offers</source>
        <translation>Darlehensangebote</translation>
    </message>
    <message>
        <source>Can not print loan offers</source>
        <translation>Darlehensangebote können nicht gedruckt werden</translation>
    </message>
</context>
<context>
    <name>quorvant::PrintOptionsDialog</name>
    <message>
        <source>Print Options</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>Print:   by / for?     Description?</source>
        <translation>Drucken:  von / für?   Beschr.?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>quorvant::PrintPreview</name>
    <message>
        <source>Preview tools</source>
        <translation>Werkzeuge der Vorschau</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Seitenzahl</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>quorvant::PrinterSetupDialog</name>
    <message>
        <source>Printer setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Drucker:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>No printers installed.</source>
        <translation>Keine Drucker installiert.</translation>
    </message>
    <message>
        <source>Cannot find printer driver.</source>
        <translation>Der Druckertreiber wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Invalid printer driver.</source>
        <translation>Ungültiger Druckertreiber.</translation>
    </message>
    <message>
        <source>Insufficient memory.</source>
        <translation>Nicht genügend Speicher.</translation>
    </message>
</context>
<context>
    <name>quorvant::Printers</name>
    <message>
        <source>Unable to start print job
%1</source>
        <translation>Druckauftrag kann nicht gestartet werden
%1</translation>
    </message>
    <message>
        <source>Print to PDF file</source>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 an %2</translation>
    </message>
</context>
<context>
    <name>quorvant::Printing</name>
    <message>
        <source>PRINT</source>
        <translation>DRUCKEN</translation>
    </message>
</context>
<context>
    <name>quorvant::RemainingBalanceDialog</name>
    <message>
        <source>Remaining Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>&amp;Payment Number:</source>
        <translation>&amp;Ratennummer:</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Restschuld:</translation>
    </message>
    <message>
        <source>no such payment</source>
        <translation>keine solche Rate</translation>
    </message>
</context>
<context>
    <name>quorvant::ResultWindow</name>
    <message>
        <source>PRINT</source>
        <translation>DRUCKEN</translation>
    </message>
    <message>
        <source>This window has no page to print.</source>
        <translation>Dieses Fenster hat keine Seite zum Drucken.</translation>
    </message>
</context>
<context>
    <name>quorvant::SaveFileAsDialog</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
</context>
<context>
    <name>quorvant::ScheduleForm</name>
    <message>
        <source>Mortgage Amount:</source>
        <translation>Darlehensbetrag:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Zinssatz:</translation>
    </message>
    <message>
        <source>Balloon Payment:</source>
        <translation>Ballonzahlung:</translation>
    </message>
    <message>
        <source>Payments:</source>
        <translation>Raten:</translation>
    </message>
    <message>
        <source>Year End:</source>
        <translation>Abschluss:</translation>
    </message>
    <message>
        <source>Payment Amount:</source>
        <translation>Ratenhöhe:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>PRINCIPAL</source>
        <translation>TILGUNG</translation>
    </message>
    <message>
        <source>INTEREST</source>
        <translation>ZINSEN</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>RESTSCHULD</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>Annual Payments:</source>
        <translation>Raten pro Jahr:</translation>
    </message>
    <message>
        <source>&amp;Remaining Balance</source>
        <translation>&amp;Restschuld</translation>
    </message>
    <message>
        <source>&amp;Larger Payments</source>
        <translation>Höhere Ra&amp;ten</translation>
    </message>
    <message>
        <source>Additional Payment</source>
        <translation>Zusätzliche Zahlung</translation>
    </message>
</context>
<context>
    <name>quorvant::ScheduleWindow</name>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
</context>
<context>
    <name>quorvant::ToolBar</name>
    <message>
        <source>Tool Bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>quorvant::WhatIfDialog</name>
    <message>
        <source>Close the dialog with OK</source>
        <translation>Den Dialog mit OK schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
