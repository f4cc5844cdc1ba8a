<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Printout</name>
    <message>
        <source>	End of Amortization</source>
        <translation>	Ende des Tilgungsplans</translation>
    </message>
    <message>
        <source>Interest paid for %d: $ %7.2f</source>
        <translation>Gezahlte Zinsen: $ %7.2f</translation>
    </message>
    <message>
        <source>		PRINCIPAL	INTEREST</source>
        <translation>		TILGUNG ZINSEN</translation>
    </message>
</context>
<context>
    <name>quorvant::EditVariablesDialog</name>
    <message>
        <source>&amp;Amount:</source>
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Keine Zahl</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Values</source>
        <translation type="vanished">Werte bearbeiten</translation>
    </message>
</context>
</TS>
