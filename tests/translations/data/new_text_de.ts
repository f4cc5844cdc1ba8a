<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>quorvant::Sample</name>
    <message>
        <source>A text no longer used</source>
        <translation>Ein Text, den es nicht mehr gibt</translation>
    </message>
</context>
</TS>
