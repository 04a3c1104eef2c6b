<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Zelto: history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>computations, newest last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Put back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep the history for the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Working</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkingView</name>
    <message>
        <source>Zelto: working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>working of the computation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as &amp;text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as &amp;LaTeX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No computation yet: the working of the next one is shown here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last computation gave no result:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelto</name>
    <message>
        <source>copied string is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nospaces_at_all():input string is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text is too long to copy (more than 254 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>memory error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zelto: file input error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compute &amp;vector length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;normate vector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compute &amp;end value of annual payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>generate &amp;table of annual payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;paste clipboard to vector/task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;copy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... &amp;vector to clipboard (as text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... vector to &amp;clipboard (as bitmap)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... &amp;task to clipboard (as text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... t&amp;ask to clipboard (as bitmap)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recall M1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recall M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filename &amp;options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>main &amp;help-text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>help on &amp;clipboard operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>help on command-&amp;line arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;copy website URL to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>license cond&amp;itions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About / Copyright-Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zelto: hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table of annual payments or withdrawals
has just been copied as bitmap to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Zelto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>license conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelto is free software under the MIT licence.

You may use, copy, modify, merge, publish, distribute, sublicense and sell
copies of it, free of charge, provided that the copyright notice and this
permission notice are included in all copies or substantial portions.

THE SOFTWARE IS PROVIDED &quot;AS IS&quot;, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY
CLAIM, DAMAGES OR OTHER LIABILITY ARISING FROM THE SOFTWARE OR ITS USE.

There are no fees. The full text is in the file LICENSE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comma has already been entered.
Multiple commata in angle-computations are not supported in this version of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zelto: message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>length of displayed vector:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not possible (length=0.0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normating vector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least one vector has a length of |x| = 0 -&gt; therefor no angle calculation is possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zelto: user-entry error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After hitting the &apos;OK&apos; button below, the angle alpha (in RADians)
will be displayed in the second coordinate field
and the angle converted to DEGree in the third field.
The detailed calculation of cos(alpha) = (a*b) / ( |a| * |b| )
(including the conversion of alpha to DEGrees)
has just been copied as bitmap to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zelto: usage hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of years too large (at most 32767)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list file field error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zelto: file open error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zelto: .ini file input error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euro currency conversion entry missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dollar currency conversion entry missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euro currency conversion rate is not usable (0, negative or not finite): the default rate stays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dollar currency conversion rate is not usable (0, negative or not finite): the default rate stays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name of listfile for [KnL] ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none found (built-in rates)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelto help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the list file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List files (*.dat);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the chosen file is longer than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use right click/Menu/F10 for more commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right click for more cmds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[start %1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[start PAINT]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[no paint app]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
You can use a paint-program like %1 (&apos;%2&apos;) to view it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
You can use a paint-program to view it (none was found here: set ZELTO_PAINT_PROGRAM).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list file &apos;%1&apos; not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list file &apos;%1&apos; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings file &apos;%1&apos; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list file &apos;%1&apos; has more than %2 rows: too many for a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list file &apos;%1&apos; is being read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>history…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of years is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>divided by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scalar product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vector product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dollar conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>euro conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compound interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capital from the list file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end value of annual payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry to operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>store in memory 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>store in memory 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two or three components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keys: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no key of its own; click it, or Tab to it and press Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>component %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the keypad&apos;s decimal key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pending operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>active field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copied string is not a number, a vector or a task of numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 length units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zelto: file output error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept history
%1
is damaged or not a history of Zelto. It has been set aside as
%2
and a new history begins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept history cannot be read:
%1
It is left as it is; this run keeps no history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept history could not be removed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be kept:
%1
It is written again with the next computation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(pop-up menu: &quot;license conditions&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remembered settings
%1
are damaged or not Zelto&apos;s. They have been set aside as
%2
and the defaults are taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remembered settings cannot be read:
%1
They are left as they are; this run remembers nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be remembered for the next start:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capital from %1 to %2 in %3 years, %4 payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no capital yet: Kn, e.v., KnL or the table of annual payments draw it here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kn: capital %1 at %2 % a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.v.: payments of %1 at %2 % a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KnL: list file &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table of annual payments: list file &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after %1 years: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the first %1 values are drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capital (currency units)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error: no result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the zero vector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>operand %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pending operator %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sum %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>difference %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>product %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quotient %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scalar product %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vector product %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angle %1 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>length %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unit vector %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a is the zero vector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b is the zero vector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the result is the zero vector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parallel vectors: the vector product is zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not to scale: arrows shorter than %1 pixels drawn longer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one tick: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: no result (the last good diagram in grey)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a is the zero vector: no projection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>area of the parallelogram = |a x b| = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a  operand %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b  entry %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b  number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a + b = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a - b = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a * %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a / %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a x b = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angle = %1 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|b| = %1 (unit vector on the unit circle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b / |b| = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelto: diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save the diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing (*.svg);;PNG picture (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;diagram…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy dia&amp;gram (as PNG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy diag&amp;ram (as SVG text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot look at the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make private the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot lock the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is kept busy by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make a temporary file in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make private %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot set aside %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value of %1 is longer than %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME names an absolute folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;working…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no result: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the zero vector has no direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a vector of length 0 has no direction, so there is no angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a vector product needs three components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value beyond what the fields hold (10^15 and more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number of years must be a number below 32768</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Settings remembered in: %1
History kept in: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nowhere (neither the XDG variable nor HOME names an absolute folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, button %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The newest entries of the history could not be kept:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list-file name remembered in
%1
holds a control character. It is not taken; the list file is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: no result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a·b = |a| · %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|b| = %1 (unit vector on the unit sphere)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|b| = 0: the zero vector has no direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the vector product needs three components: nothing to draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unit circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unit sphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>area %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capital from %1: no result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list file was read while the diagram was closed: open the diagram before the reading to chart it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>final value: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chart stops early, at year %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the capital falls without time passing: a record of negative years or a start value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no result: from year %1 on the capital is no finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no result: %1 is too large for a field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>payment added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>payment taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every record of the list file %1, in its order: K = K · (1 + p/100)^n + Z; a record marked * adds Z every year: n times K = K · (1 + p/100) + Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no picture can be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name ends neither in .svg nor in .png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2. Key %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2. Keys %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelto %1

A calculator for vectors of two and three components
and for compound interest, annual payments and currencies.

Copyright (c) 2026 The Zelto developers.
Free software under the MIT licence
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>euro conversion: the first field divided by the euro rate of the settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dollar conversion: the first field times the dollar rate of the settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>types this digit into the active field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deletes the last character of the active field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moves the entry into the operand and clears the fields, to go on with a result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stores the entry and the operand in memory 1 (the pop-up recalls them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stores the entry and the operand in memory 2 (the pop-up recalls them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opens a parenthesis: the task so far waits for its value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closes the parenthesis: its value goes into the waiting task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>times: the operand times the number in the middle field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus: the operand plus the entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angle between the operand and the entry, in radians (middle field) and degrees (last field)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minus: the operand minus the entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>types the decimal point into the active field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>divided by: the operand divided by the number in the middle field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>makes the next field the active one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equals: computes the pending task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fraction bar: 3 a_b/c 4 is 3/4; pressed again, 3 a_b/c 4 a_b/c 5 is 3 4/5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switches between vectors of two and of three components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clears the fields and the pending operator; the active field stays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opens the help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end value of yearly payments: payment ; rate in % per year ; years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vector product of the operand and the entry (three components)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capital from the list file of payments year by year (its name: pop-up, filename options)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copies the task as text, after a result the vector, and shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scalar product of the operand and the entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>length of the entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pastes a vector or a task from the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compound interest: capital ; rate in % per year ; years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changes the sign of the active field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot encode the PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename refers to a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Home page: %1
Settings file read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none was found, so the built-in rates %1 and %2 are in use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
