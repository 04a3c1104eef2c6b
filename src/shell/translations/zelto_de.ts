<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Zelto: history</source>
        <translation>Zelto: Verlauf</translation>
    </message>
    <message>
        <source>computations, newest last</source>
        <translation>Rechnungen, die neueste zuletzt</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Put back</source>
        <translation>&amp;Zurückholen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Keep the history for the next start</source>
        <translation>Verlauf für den nächsten Start &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;Working</source>
        <translation>Rechen&amp;weg</translation>
    </message>
</context>
<context>
    <name>WorkingView</name>
    <message>
        <source>Zelto: working</source>
        <translation>Zelto: Rechenweg</translation>
    </message>
    <message>
        <source>working of the computation</source>
        <translation>Rechenweg der Rechnung</translation>
    </message>
    <message>
        <source>Copy as &amp;text</source>
        <translation>Als &amp;Text kopieren</translation>
    </message>
    <message>
        <source>Copy as &amp;LaTeX</source>
        <translation>Als &amp;LaTeX kopieren</translation>
    </message>
    <message>
        <source>No computation yet: the working of the next one is shown here.</source>
        <translation>Noch keine Rechnung: Der Rechenweg der nächsten steht hier.</translation>
    </message>
    <message>
        <source>The last computation gave no result:</source>
        <translation>Die letzte Rechnung ergab kein Ergebnis:</translation>
    </message>
</context>
<context>
    <name>zelto</name>
    <message>
        <source>copied string is too long</source>
        <translation>der kopierte Text ist zu lang</translation>
    </message>
    <message>
        <source>user error</source>
        <translation>Bedienfehler</translation>
    </message>
    <message>
        <source>nospaces_at_all():input string is too long</source>
        <translation>nospaces_at_all(): der Eingabetext ist zu lang</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>the text is too long to copy (more than 254 characters)</source>
        <translation>der Text ist zu lang zum Kopieren (mehr als 254 Zeichen)</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>kopiert</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>nicht genug Speicher für das Bild</translation>
    </message>
    <message>
        <source>memory error</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source>zelto: file input error</source>
        <translation>zelto: Fehler beim Lesen der Datei</translation>
    </message>
    <message>
        <source>compute &amp;vector length</source>
        <translation>&amp;Vektorlänge berechnen</translation>
    </message>
    <message>
        <source>&amp;normate vector</source>
        <translation>Vektor &amp;normieren</translation>
    </message>
    <message>
        <source>compute &amp;end value of annual payments</source>
        <translation>&amp;Endwert jährlicher Zahlungen berechnen</translation>
    </message>
    <message>
        <source>generate &amp;table of annual payments</source>
        <translation>&amp;Tabelle der jährlichen Zahlungen erzeugen</translation>
    </message>
    <message>
        <source>&amp;paste clipboard to vector/task</source>
        <translation>Zwischenablage als Vektor/Aufgabe ein&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;copy...</source>
        <translation>&amp;Kopieren...</translation>
    </message>
    <message>
        <source>... &amp;vector to clipboard (as text)</source>
        <translation>... &amp;Vektor in die Zwischenablage (als Text)</translation>
    </message>
    <message>
        <source>... vector to &amp;clipboard (as bitmap)</source>
        <translation>... Vektor in die &amp;Zwischenablage (als Bild)</translation>
    </message>
    <message>
        <source>... &amp;task to clipboard (as text)</source>
        <translation>... &amp;Aufgabe in die Zwischenablage (als Text)</translation>
    </message>
    <message>
        <source>... t&amp;ask to clipboard (as bitmap)</source>
        <translation>... Aufga&amp;be in die Zwischenablage (als Bild)</translation>
    </message>
    <message>
        <source>recall M1</source>
        <translation>M1 zurückholen</translation>
    </message>
    <message>
        <source>recall M2</source>
        <translation>M2 zurückholen</translation>
    </message>
    <message>
        <source>filename &amp;options...</source>
        <translation>&amp;Optionen: Dateiname...</translation>
    </message>
    <message>
        <source>main &amp;help-text</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>help on &amp;clipboard operations</source>
        <translation>Hilfe zur &amp;Zwischenablage</translation>
    </message>
    <message>
        <source>help on command-&amp;line arguments</source>
        <translation>Hilfe zur &amp;Befehlszeile</translation>
    </message>
    <message>
        <source>&amp;copy website URL to clipboard</source>
        <translation>&amp;Adresse der Webseite kopieren</translation>
    </message>
    <message>
        <source>license cond&amp;itions</source>
        <translation>L&amp;izenzbedingungen</translation>
    </message>
    <message>
        <source>&amp;About / Copyright-Information</source>
        <translation>&amp;Über Zelto / Urheberrecht</translation>
    </message>
    <message>
        <source>calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>zelto: hint</source>
        <translation>zelto: Hinweis</translation>
    </message>
    <message>
        <source>The table of annual payments or withdrawals
has just been copied as bitmap to the clipboard.</source>
        <translation>Die Tabelle der jährlichen Ein- oder Auszahlungen
wurde soeben als Bild in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>About Zelto</source>
        <translation>Über Zelto</translation>
    </message>
    <message>
        <source>license conditions</source>
        <translation>Lizenzbedingungen</translation>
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
        <translation>Zelto ist freie Software unter der MIT-Lizenz.

Sie dürfen Kopien kostenlos benutzen, kopieren, verändern, zusammenführen,
veröffentlichen, verbreiten, unterlizenzieren und verkaufen, sofern der
Urheberrechtsvermerk und dieser Erlaubnisvermerk in allen Kopien oder
wesentlichen Teilen enthalten sind.

DIE SOFTWARE WIRD OHNE JEDE AUSDRÜCKLICHE ODER STILLSCHWEIGENDE GEWÄHRLEISTUNG
BEREITGESTELLT. DIE AUTOREN ODER URHEBERRECHTSINHABER HAFTEN IN KEINEM FALL FÜR
ANSPRÜCHE, SCHÄDEN ODER SONSTIGE HAFTUNG AUS DER SOFTWARE ODER IHRER NUTZUNG.

Es gibt keine Gebühren. Der vollständige (englische, allein maßgebliche)
Text steht in der Datei LICENSE.</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>comma has already been entered.
Multiple commata in angle-computations are not supported in this version of the program.</source>
        <translation>Das Komma wurde bereits eingegeben.
Mehrere Kommata in Winkelberechnungen werden in dieser Version des Programms nicht unterstützt.</translation>
    </message>
    <message>
        <source>zelto: message</source>
        <translation>zelto: Meldung</translation>
    </message>
    <message>
        <source>length of displayed vector:</source>
        <translation>Länge des angezeigten Vektors:</translation>
    </message>
    <message>
        <source>is not possible (length=0.0)</source>
        <translation>ist nicht möglich (Länge=0.0)</translation>
    </message>
    <message>
        <source>normating vector</source>
        <translation>Vektor normieren</translation>
    </message>
    <message>
        <source>at least one vector has a length of |x| = 0 -&gt; therefor no angle calculation is possible</source>
        <translation>mindestens ein Vektor hat die Länge |x| = 0 -&gt; deshalb ist keine Winkelberechnung möglich</translation>
    </message>
    <message>
        <source>zelto: user-entry error</source>
        <translation>zelto: Eingabefehler</translation>
    </message>
    <message>
        <source>After hitting the &apos;OK&apos; button below, the angle alpha (in RADians)
will be displayed in the second coordinate field
and the angle converted to DEGree in the third field.
The detailed calculation of cos(alpha) = (a*b) / ( |a| * |b| )
(including the conversion of alpha to DEGrees)
has just been copied as bitmap to the clipboard.</source>
        <translation>Nach einem Klick auf &apos;OK&apos; unten erscheint der Winkel alpha (im BOGENmaß)
im zweiten Koordinatenfeld
und der in GRAD umgerechnete Winkel im dritten Feld.
Die ausführliche Rechnung cos(alpha) = (a*b) / ( |a| * |b| )
(samt der Umrechnung von alpha in GRAD)
wurde soeben als Bild in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>zelto: usage hint</source>
        <translation>zelto: Bedienhinweis</translation>
    </message>
    <message>
        <source>number of years too large (at most 32767)</source>
        <translation>Anzahl der Jahre zu groß (höchstens 32767)</translation>
    </message>
    <message>
        <source>list file field error</source>
        <translation>Fehler in einem Feld der Listendatei</translation>
    </message>
    <message>
        <source>zelto: file open error</source>
        <translation>zelto: Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>zelto: .ini file input error</source>
        <translation>zelto: Fehler in der .ini-Datei</translation>
    </message>
    <message>
        <source>Euro currency conversion entry missing</source>
        <translation>Eintrag für die Euro-Umrechnung fehlt</translation>
    </message>
    <message>
        <source>Dollar currency conversion entry missing</source>
        <translation>Eintrag für die Dollar-Umrechnung fehlt</translation>
    </message>
    <message>
        <source>Euro currency conversion rate is not usable (0, negative or not finite): the default rate stays</source>
        <translation>Der Kurs für die Euro-Umrechnung ist nicht verwendbar (0, negativ oder nicht endlich): der voreingestellte Kurs bleibt</translation>
    </message>
    <message>
        <source>Dollar currency conversion rate is not usable (0, negative or not finite): the default rate stays</source>
        <translation>Der Kurs für die Dollar-Umrechnung ist nicht verwendbar (0, negativ oder nicht endlich): der voreingestellte Kurs bleibt</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>name of listfile for [KnL] ?</source>
        <translation>Name der Listendatei für [KnL]?</translation>
    </message>
    <message>
        <source>none found (built-in rates)</source>
        <translation>keine gefunden (eingebaute Kurse)</translation>
    </message>
    <message>
        <source>Zelto help</source>
        <translation>Zelto-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>Choose the list file</source>
        <translation>Listendatei wählen</translation>
    </message>
    <message>
        <source>List files (*.dat);;All files (*)</source>
        <translation>Listendateien (*.dat);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The name of the chosen file is longer than %1 characters.</source>
        <translation>Der Name der gewählten Datei ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>use right click/Menu/F10 for more commands</source>
        <translation>Rechtsklick/Menü/F10 für weitere Befehle</translation>
    </message>
    <message>
        <source>right click for more cmds</source>
        <translation>Rechtsklick: mehr Befehle</translation>
    </message>
    <message>
        <source>[start %1]</source>
        <translation>[%1 starten]</translation>
    </message>
    <message>
        <source>[start PAINT]</source>
        <translation>[Malen starten]</translation>
    </message>
    <message>
        <source>[no paint app]</source>
        <translation>[kein Malprog.]</translation>
    </message>
    <message>
        <source>
You can use a paint-program like %1 (&apos;%2&apos;) to view it.</source>
        <translation>
Sie können es mit einem Malprogramm wie %1 (&apos;%2&apos;) ansehen.</translation>
    </message>
    <message>
        <source>
You can use a paint-program to view it (none was found here: set ZELTO_PAINT_PROGRAM).</source>
        <translation>
Sie können es mit einem Malprogramm ansehen (hier wurde keines gefunden: setzen Sie ZELTO_PAINT_PROGRAM).</translation>
    </message>
    <message>
        <source>list file &apos;%1&apos; not found</source>
        <translation>Listendatei &apos;%1&apos; nicht gefunden</translation>
    </message>
    <message>
        <source>list file &apos;%1&apos; cannot be read: %2</source>
        <translation>Listendatei &apos;%1&apos; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>settings file &apos;%1&apos; cannot be read: %2</source>
        <translation>Einstellungsdatei &apos;%1&apos; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>list file &apos;%1&apos; has more than %2 rows: too many for a picture</source>
        <translation>Listendatei &apos;%1&apos; hat mehr als %2 Zeilen: zu viele für ein Bild</translation>
    </message>
    <message>
        <source>list file &apos;%1&apos; is being read</source>
        <translation>Listendatei &apos;%1&apos; wird gelesen</translation>
    </message>
    <message>
        <source>history…</source>
        <translation>Verlauf…</translation>
    </message>
    <message>
        <source>zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>number of years is not a number</source>
        <translation>die Anzahl der Jahre ist keine Zahl</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>next field</source>
        <translation>nächstes Feld</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>open parenthesis</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>close parenthesis</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>scalar product</source>
        <translation>Skalarprodukt</translation>
    </message>
    <message>
        <source>vector product</source>
        <translation>Vektorprodukt</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>dollar conversion</source>
        <translation>Dollar-Umrechnung</translation>
    </message>
    <message>
        <source>euro conversion</source>
        <translation>Euro-Umrechnung</translation>
    </message>
    <message>
        <source>fraction</source>
        <translation>Bruch</translation>
    </message>
    <message>
        <source>compound interest</source>
        <translation>Zinseszins</translation>
    </message>
    <message>
        <source>capital from the list file</source>
        <translation>Kapital aus der Listendatei</translation>
    </message>
    <message>
        <source>end value of annual payments</source>
        <translation>Endwert jährlicher Zahlungen</translation>
    </message>
    <message>
        <source>entry to operand</source>
        <translation>Eingabe in den Operanden</translation>
    </message>
    <message>
        <source>store in memory 1</source>
        <translation>in Speicher 1 ablegen</translation>
    </message>
    <message>
        <source>store in memory 2</source>
        <translation>in Speicher 2 ablegen</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>kopieren</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>einfügen</translation>
    </message>
    <message>
        <source>two or three components</source>
        <translation>zwei oder drei Komponenten</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>key: %1</source>
        <translation>Taste: %1</translation>
    </message>
    <message>
        <source>keys: %1</source>
        <translation>Tasten: %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>no key of its own; click it, or Tab to it and press Space</source>
        <translation>keine eigene Taste; anklicken oder mit Tab hingehen und Leertaste drücken</translation>
    </message>
    <message>
        <source>component %1</source>
        <translation>Komponente %1</translation>
    </message>
    <message>
        <source>the keypad&apos;s decimal key</source>
        <translation>die Dezimaltaste des Ziffernblocks</translation>
    </message>
    <message>
        <source>operand</source>
        <translation>Operand</translation>
    </message>
    <message>
        <source>pending operator</source>
        <translation>anstehender Operator</translation>
    </message>
    <message>
        <source>active field</source>
        <translation>aktives Feld</translation>
    </message>
    <message>
        <source>result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>copied string is not a number, a vector or a task of numbers</source>
        <translation>der kopierte Text ist keine Zahl, kein Vektor und keine Aufgabe aus Zahlen</translation>
    </message>
    <message>
        <source>%1 length units</source>
        <translation>%1 Längeneinheiten</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>larger than %1</source>
        <translation>größer als %1</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>keine reguläre Datei (%1)</translation>
    </message>
    <message>
        <source>zelto: file output error</source>
        <translation>zelto: Fehler beim Schreiben der Datei</translation>
    </message>
    <message>
        <source>The kept history
%1
is damaged or not a history of Zelto. It has been set aside as
%2
and a new history begins.</source>
        <translation>Der gespeicherte Verlauf
%1
ist beschädigt oder kein Verlauf von Zelto. Er wurde beiseitegelegt als
%2
und ein neuer Verlauf beginnt.</translation>
    </message>
    <message>
        <source>The kept history cannot be read:
%1
It is left as it is; this run keeps no history.</source>
        <translation>Der gespeicherte Verlauf kann nicht gelesen werden:
%1
Er bleibt, wie er ist; dieser Lauf speichert keinen Verlauf.</translation>
    </message>
    <message>
        <source>The kept history could not be removed:
%1</source>
        <translation>Der gespeicherte Verlauf konnte nicht entfernt werden:
%1</translation>
    </message>
    <message>
        <source>The history could not be kept:
%1
It is written again with the next computation.</source>
        <translation>Der Verlauf konnte nicht gespeichert werden:
%1
Er wird mit der nächsten Rechnung erneut geschrieben.</translation>
    </message>
    <message>
        <source>(pop-up menu: &quot;license conditions&quot;)</source>
        <translation>(Kontextmenü: &quot;Lizenzbedingungen&quot;)</translation>
    </message>
    <message>
        <source>The remembered settings
%1
are damaged or not Zelto&apos;s. They have been set aside as
%2
and the defaults are taken.</source>
        <translation>Die gemerkten Einstellungen
%1
sind beschädigt oder nicht die von Zelto. Sie wurden beiseitegelegt als
%2
und die Voreinstellungen gelten.</translation>
    </message>
    <message>
        <source>The remembered settings cannot be read:
%1
They are left as they are; this run remembers nothing.</source>
        <translation>Die gemerkten Einstellungen können nicht gelesen werden:
%1
Sie bleiben, wie sie sind; dieser Lauf merkt sich nichts.</translation>
    </message>
    <message>
        <source>The settings could not be remembered for the next start:
%1</source>
        <translation>Die Einstellungen konnten für den nächsten Start nicht gemerkt werden:
%1</translation>
    </message>
    <message>
        <source>capital from %1 to %2 in %3 years, %4 payments</source>
        <translation>Kapital von %1 auf %2 in %3 Jahren, %4 Zahlungen</translation>
    </message>
    <message>
        <source>no capital yet: Kn, e.v., KnL or the table of annual payments draw it here</source>
        <translation>noch kein Kapital: Kn, e.v., KnL oder die Tabelle der jährlichen Zahlungen zeichnen es hier</translation>
    </message>
    <message>
        <source>Kn: capital %1 at %2 % a year</source>
        <translation>Kn: Kapital %1 zu %2 % im Jahr</translation>
    </message>
    <message>
        <source>e.v.: payments of %1 at %2 % a year</source>
        <translation>e.v.: Zahlungen von %1 zu %2 % im Jahr</translation>
    </message>
    <message>
        <source>KnL: list file &apos;%1&apos;</source>
        <translation>KnL: Listendatei &apos;%1&apos;</translation>
    </message>
    <message>
        <source>table of annual payments: list file &apos;%1&apos;</source>
        <translation>Tabelle der jährlichen Zahlungen: Listendatei &apos;%1&apos;</translation>
    </message>
    <message>
        <source>after %1 years: %2</source>
        <translation>nach %1 Jahren: %2</translation>
    </message>
    <message>
        <source>only the first %1 values are drawn</source>
        <translation>nur die ersten %1 Werte sind gezeichnet</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>capital (currency units)</source>
        <translation>Kapital (Währungseinheiten)</translation>
    </message>
    <message>
        <source>error: no result</source>
        <translation>Fehler: kein Ergebnis</translation>
    </message>
    <message>
        <source>the zero vector</source>
        <translation>der Nullvektor</translation>
    </message>
    <message>
        <source>operand %1</source>
        <translation>Operand %1</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>Eingabe %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>pending operator %1</source>
        <translation>anstehender Operator %1</translation>
    </message>
    <message>
        <source>sum %1</source>
        <translation>Summe %1</translation>
    </message>
    <message>
        <source>difference %1</source>
        <translation>Differenz %1</translation>
    </message>
    <message>
        <source>product %1</source>
        <translation>Produkt %1</translation>
    </message>
    <message>
        <source>quotient %1</source>
        <translation>Quotient %1</translation>
    </message>
    <message>
        <source>scalar product %1</source>
        <translation>Skalarprodukt %1</translation>
    </message>
    <message>
        <source>vector product %1</source>
        <translation>Vektorprodukt %1</translation>
    </message>
    <message>
        <source>angle %1 degrees</source>
        <translation>Winkel %1 Grad</translation>
    </message>
    <message>
        <source>length %1</source>
        <translation>Länge %1</translation>
    </message>
    <message>
        <source>unit vector %1</source>
        <translation>Einheitsvektor %1</translation>
    </message>
    <message>
        <source>a is the zero vector</source>
        <translation>a ist der Nullvektor</translation>
    </message>
    <message>
        <source>b is the zero vector</source>
        <translation>b ist der Nullvektor</translation>
    </message>
    <message>
        <source>the result is the zero vector</source>
        <translation>das Ergebnis ist der Nullvektor</translation>
    </message>
    <message>
        <source>parallel vectors: the vector product is zero</source>
        <translation>parallele Vektoren: das Vektorprodukt ist null</translation>
    </message>
    <message>
        <source>not to scale: arrows shorter than %1 pixels drawn longer</source>
        <translation>nicht maßstäblich: Pfeile kürzer als %1 Pixel länger gezeichnet</translation>
    </message>
    <message>
        <source>one tick: %1</source>
        <translation>ein Teilstrich: %1</translation>
    </message>
    <message>
        <source>Error: no result (the last good diagram in grey)</source>
        <translation>Fehler: kein Ergebnis (das letzte gültige Diagramm in Grau)</translation>
    </message>
    <message>
        <source>a is the zero vector: no projection</source>
        <translation>a ist der Nullvektor: keine Projektion</translation>
    </message>
    <message>
        <source>area of the parallelogram = |a x b| = %1</source>
        <translation>Fläche des Parallelogramms = |a x b| = %1</translation>
    </message>
    <message>
        <source>a  operand %1</source>
        <translation>a  Operand %1</translation>
    </message>
    <message>
        <source>b  entry %1</source>
        <translation>b  Eingabe %1</translation>
    </message>
    <message>
        <source>b  number %1</source>
        <translation>b  Zahl %1</translation>
    </message>
    <message>
        <source>a + b = %1</source>
        <translation>a + b = %1</translation>
    </message>
    <message>
        <source>a - b = %1</source>
        <translation>a - b = %1</translation>
    </message>
    <message>
        <source>a * %1 = %2</source>
        <translation>a * %1 = %2</translation>
    </message>
    <message>
        <source>a / %1 = %2</source>
        <translation>a / %1 = %2</translation>
    </message>
    <message>
        <source>a x b = %1</source>
        <translation>a x b = %1</translation>
    </message>
    <message>
        <source>angle = %1 degrees</source>
        <translation>Winkel = %1 Grad</translation>
    </message>
    <message>
        <source>|b| = %1 (unit vector on the unit circle)</source>
        <translation>|b| = %1 (Einheitsvektor auf dem Einheitskreis)</translation>
    </message>
    <message>
        <source>b / |b| = %1</source>
        <translation>b / |b| = %1</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>Zelto: diagram</source>
        <translation>Zelto: Diagramm</translation>
    </message>
    <message>
        <source>vectors</source>
        <translation>Vektoren</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Kapital</translation>
    </message>
    <message>
        <source>diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>save the diagram</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg);;PNG picture (*.png)</source>
        <translation>SVG-Zeichnung (*.svg);;PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&amp;diagram…</source>
        <translation>&amp;Diagramm…</translation>
    </message>
    <message>
        <source>copy dia&amp;gram (as PNG)</source>
        <translation>Dia&amp;gramm kopieren (als PNG)</translation>
    </message>
    <message>
        <source>copy diag&amp;ram (as SVG text)</source>
        <translation>Diag&amp;ramm kopieren (als SVG-Text)</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot open the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot look at the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation>%1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>cannot make private the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht privat gemacht werden: %2</translation>
    </message>
    <message>
        <source>cannot lock the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>%1 is kept busy by another program</source>
        <translation>%1 wird von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>cannot make a temporary file in %1: %2</source>
        <translation>in %1 kann keine temporäre Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot make private %1: %2</source>
        <translation>%1 kann nicht privat gemacht werden: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot set aside %1: %2</source>
        <translation>%1 kann nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>the value of %1 is longer than %2 bytes</source>
        <translation>der Wert von %1 ist länger als %2 Bytes</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME names an absolute folder</source>
        <translation>weder XDG_CONFIG_HOME noch HOME nennt einen absoluten Ordner</translation>
    </message>
    <message>
        <source>&amp;working…</source>
        <translation>Rechen&amp;weg…</translation>
    </message>
    <message>
        <source>no result: %1</source>
        <translation>kein Ergebnis: %1</translation>
    </message>
    <message>
        <source>the zero vector has no direction</source>
        <translation>der Nullvektor hat keine Richtung</translation>
    </message>
    <message>
        <source>a vector of length 0 has no direction, so there is no angle</source>
        <translation>ein Vektor der Länge 0 hat keine Richtung, also gibt es keinen Winkel</translation>
    </message>
    <message>
        <source>a vector product needs three components</source>
        <translation>ein Vektorprodukt braucht drei Komponenten</translation>
    </message>
    <message>
        <source>a value beyond what the fields hold (10^15 and more)</source>
        <translation>ein Wert jenseits dessen, was die Felder fassen (10^15 und mehr)</translation>
    </message>
    <message>
        <source>the number of years must be a number below 32768</source>
        <translation>die Zahl der Jahre muss eine Zahl unter 32768 sein</translation>
    </message>
    <message>
        <source>
Settings remembered in: %1
History kept in: %2</source>
        <translation>
Gemerkte Einstellungen in: %1
Verlauf aufbewahrt in: %2</translation>
    </message>
    <message>
        <source>nowhere (neither the XDG variable nor HOME names an absolute folder)</source>
        <translation>nirgends (weder die XDG-Variable noch HOME nennt einen absoluten Ordner)</translation>
    </message>
    <message>
        <source>%1, button %2</source>
        <translation>%1, Taste %2</translation>
    </message>
    <message>
        <source>The newest entries of the history could not be kept:
%1</source>
        <translation>Die neuesten Einträge des Verlaufs konnten nicht aufbewahrt werden:
%1</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Durchsuchen…</translation>
    </message>
    <message>
        <source>The list-file name remembered in
%1
holds a control character. It is not taken; the list file is %2.</source>
        <translation>Der in
%1
gemerkte Name der Listendatei enthält ein Steuerzeichen. Er wird nicht übernommen; die Listendatei ist %2.</translation>
    </message>
    <message>
        <source>larger</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>smaller</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>Error: no result</source>
        <translation>Error: kein Ergebnis</translation>
    </message>
    <message>
        <source>a·b = |a| · %1 = %2</source>
        <translation>a·b = |a| · %1 = %2</translation>
    </message>
    <message>
        <source>|b| = %1 (unit vector on the unit sphere)</source>
        <translation>|b| = %1 (Einheitsvektor auf der Einheitskugel)</translation>
    </message>
    <message>
        <source>|b| = 0: the zero vector has no direction</source>
        <translation>|b| = 0: der Nullvektor hat keine Richtung</translation>
    </message>
    <message>
        <source>the vector product needs three components: nothing to draw</source>
        <translation>das Vektorprodukt braucht drei Komponenten: nichts zu zeichnen</translation>
    </message>
    <message>
        <source>unit circle</source>
        <translation>Einheitskreis</translation>
    </message>
    <message>
        <source>unit sphere</source>
        <translation>Einheitskugel</translation>
    </message>
    <message>
        <source>area %1</source>
        <translation>Fläche %1</translation>
    </message>
    <message>
        <source>capital from %1: no result</source>
        <translation>Kapital ab %1: kein Ergebnis</translation>
    </message>
    <message>
        <source>the list file was read while the diagram was closed: open the diagram before the reading to chart it</source>
        <translation>die Listendatei wurde bei geschlossenem Diagramm gelesen: das Diagramm vor dem Lesen öffnen, um sie darzustellen</translation>
    </message>
    <message>
        <source>final value: %1</source>
        <translation>Endwert: %1</translation>
    </message>
    <message>
        <source>the chart stops early, at year %1</source>
        <translation>die Grafik endet vorzeitig, bei Jahr %1</translation>
    </message>
    <message>
        <source>the capital falls without time passing: a record of negative years or a start value</source>
        <translation>das Kapital sinkt, ohne dass Zeit vergeht: ein Eintrag mit negativen Jahren oder ein Startwert</translation>
    </message>
    <message>
        <source>no result: from year %1 on the capital is no finite number</source>
        <translation>kein Ergebnis: ab Jahr %1 ist das Kapital keine endliche Zahl</translation>
    </message>
    <message>
        <source>no result: %1 is too large for a field</source>
        <translation>kein Ergebnis: %1 ist zu groß für ein Feld</translation>
    </message>
    <message>
        <source>payment added</source>
        <translation>Einzahlung</translation>
    </message>
    <message>
        <source>payment taken</source>
        <translation>Auszahlung</translation>
    </message>
    <message>
        <source>every record of the list file %1, in its order: K = K · (1 + p/100)^n + Z; a record marked * adds Z every year: n times K = K · (1 + p/100) + Z</source>
        <translation>jeder Datensatz der Listendatei %1, der Reihe nach: K = K · (1 + p/100)^n + Z; ein mit * markierter Datensatz addiert Z jedes Jahr: n-mal K = K · (1 + p/100) + Z</translation>
    </message>
    <message>
        <source>no picture can be made</source>
        <translation>es kann kein Bild erzeugt werden</translation>
    </message>
    <message>
        <source>the name ends neither in .svg nor in .png</source>
        <translation>der Name endet weder auf .svg noch auf .png</translation>
    </message>
    <message>
        <source>%1 — %2.</source>
        <translation>%1 — %2.</translation>
    </message>
    <message>
        <source>%1 — %2. Key %3</source>
        <translation>%1 — %2. Taste %3</translation>
    </message>
    <message>
        <source>%1 — %2. Keys %3</source>
        <translation>%1 — %2. Tasten %3</translation>
    </message>
    <message>
        <source>Zelto %1

A calculator for vectors of two and three components
and for compound interest, annual payments and currencies.

Copyright (c) 2026 The Zelto developers.
Free software under the MIT licence
%2.</source>
        <translation>Zelto %1

Ein Rechner für Vektoren mit zwei und drei Komponenten
und für Zinseszins, jährliche Zahlungen und Währungen.

Copyright (c) 2026 The Zelto developers.
Freie Software unter der MIT-Lizenz
%2.</translation>
    </message>
    <message>
        <source>euro conversion: the first field divided by the euro rate of the settings file</source>
        <translation>Euro-Umrechnung: das erste Feld geteilt durch den Euro-Kurs der Einstellungsdatei</translation>
    </message>
    <message>
        <source>dollar conversion: the first field times the dollar rate of the settings file</source>
        <translation>Dollar-Umrechnung: das erste Feld mal den Dollar-Kurs der Einstellungsdatei</translation>
    </message>
    <message>
        <source>types this digit into the active field</source>
        <translation>schreibt diese Ziffer in das aktive Feld</translation>
    </message>
    <message>
        <source>deletes the last character of the active field</source>
        <translation>löscht das letzte Zeichen des aktiven Felds</translation>
    </message>
    <message>
        <source>moves the entry into the operand and clears the fields, to go on with a result</source>
        <translation>schiebt die Eingabe in den Operanden und leert die Felder, um mit einem Ergebnis weiterzurechnen</translation>
    </message>
    <message>
        <source>stores the entry and the operand in memory 1 (the pop-up recalls them)</source>
        <translation>speichert Eingabe und Operand in Speicher 1 (das Kontextmenü holt sie zurück)</translation>
    </message>
    <message>
        <source>stores the entry and the operand in memory 2 (the pop-up recalls them)</source>
        <translation>speichert Eingabe und Operand in Speicher 2 (das Kontextmenü holt sie zurück)</translation>
    </message>
    <message>
        <source>opens a parenthesis: the task so far waits for its value</source>
        <translation>öffnet eine Klammer: die bisherige Aufgabe wartet auf ihren Wert</translation>
    </message>
    <message>
        <source>closes the parenthesis: its value goes into the waiting task</source>
        <translation>schließt die Klammer: ihr Wert geht in die wartende Aufgabe</translation>
    </message>
    <message>
        <source>times: the operand times the number in the middle field</source>
        <translation>mal: der Operand mal die Zahl im mittleren Feld</translation>
    </message>
    <message>
        <source>plus: the operand plus the entry</source>
        <translation>plus: der Operand plus die Eingabe</translation>
    </message>
    <message>
        <source>angle between the operand and the entry, in radians (middle field) and degrees (last field)</source>
        <translation>Winkel zwischen Operand und Eingabe, im Bogenmaß (mittleres Feld) und in Grad (letztes Feld)</translation>
    </message>
    <message>
        <source>minus: the operand minus the entry</source>
        <translation>minus: der Operand minus die Eingabe</translation>
    </message>
    <message>
        <source>types the decimal point into the active field</source>
        <translation>schreibt den Dezimalpunkt in das aktive Feld</translation>
    </message>
    <message>
        <source>divided by: the operand divided by the number in the middle field</source>
        <translation>geteilt durch: der Operand geteilt durch die Zahl im mittleren Feld</translation>
    </message>
    <message>
        <source>makes the next field the active one</source>
        <translation>macht das nächste Feld zum aktiven</translation>
    </message>
    <message>
        <source>equals: computes the pending task</source>
        <translation>gleich: berechnet die anstehende Aufgabe</translation>
    </message>
    <message>
        <source>fraction bar: 3 a_b/c 4 is 3/4; pressed again, 3 a_b/c 4 a_b/c 5 is 3 4/5</source>
        <translation>Bruchstrich: 3 a_b/c 4 ist 3/4; noch einmal gedrückt ist 3 a_b/c 4 a_b/c 5 gleich 3 4/5</translation>
    </message>
    <message>
        <source>switches between vectors of two and of three components</source>
        <translation>wechselt zwischen Vektoren mit zwei und mit drei Komponenten</translation>
    </message>
    <message>
        <source>clears the fields and the pending operator; the active field stays</source>
        <translation>leert die Felder und den anstehenden Operator; das aktive Feld bleibt</translation>
    </message>
    <message>
        <source>opens the help</source>
        <translation>öffnet die Hilfe</translation>
    </message>
    <message>
        <source>end value of yearly payments: payment ; rate in % per year ; years</source>
        <translation>Endwert jährlicher Zahlungen: Zahlung ; Zinssatz in % pro Jahr ; Jahre</translation>
    </message>
    <message>
        <source>vector product of the operand and the entry (three components)</source>
        <translation>Vektorprodukt von Operand und Eingabe (drei Komponenten)</translation>
    </message>
    <message>
        <source>capital from the list file of payments year by year (its name: pop-up, filename options)</source>
        <translation>Kapital aus der Listendatei der Zahlungen Jahr für Jahr (ihr Name: Kontextmenü, Optionen: Dateiname)</translation>
    </message>
    <message>
        <source>copies the task as text, after a result the vector, and shows it</source>
        <translation>kopiert die Aufgabe als Text, nach einem Ergebnis den Vektor, und zeigt sie</translation>
    </message>
    <message>
        <source>scalar product of the operand and the entry</source>
        <translation>Skalarprodukt von Operand und Eingabe</translation>
    </message>
    <message>
        <source>length of the entry</source>
        <translation>Länge der Eingabe</translation>
    </message>
    <message>
        <source>pastes a vector or a task from the clipboard</source>
        <translation>fügt einen Vektor oder eine Aufgabe aus der Zwischenablage ein</translation>
    </message>
    <message>
        <source>compound interest: capital ; rate in % per year ; years</source>
        <translation>Zinseszins: Kapital ; Zinssatz in % pro Jahr ; Jahre</translation>
    </message>
    <message>
        <source>changes the sign of the active field</source>
        <translation>wechselt das Vorzeichen des aktiven Felds</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot encode the PNG</source>
        <translation>das PNG kann nicht erzeugt werden</translation>
    </message>
    <message>
        <source>Filename refers to a directory</source>
        <translation>der Dateiname bezeichnet einen Ordner</translation>
    </message>
    <message>
        <source>

Home page: %1
Settings file read: %2</source>
        <translation>

Webseite: %1
Gelesene Einstellungsdatei: %2</translation>
    </message>
    <message>
        <source>none was found, so the built-in rates %1 and %2 are in use</source>
        <translation>keine gefunden, daher gelten die eingebauten Kurse %1 und %2</translation>
    </message>
</context>
</TS>
