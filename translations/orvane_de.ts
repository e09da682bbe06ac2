<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Menu 128</name>
    <message>
        <source>&amp;File</source>
        <extracomment>A menu in the menu bar. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <extracomment>A menu in menu File. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Alarm...</source>
        <extracomment>An item in menu File &gt; New. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Alarm...</translation>
    </message>
    <message>
        <source>&amp;Countdown...</source>
        <extracomment>An item in menu File &gt; New. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Countdown...</translation>
    </message>
    <message>
        <source>&amp;Timer...</source>
        <extracomment>An item in menu File &gt; New. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Stoppuhr...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <extracomment>An item in menu File. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <extracomment>An item in menu File. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Seitenansicht</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <extracomment>An item in menu File. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Druck&amp;einrichtung...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>An item in menu File. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>A menu in the menu bar. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>An item in menu Edit. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>An item in menu Edit. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Sto&amp;p Timer</source>
        <extracomment>An item in menu Edit. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Stoppuhr an&amp;halten</translation>
    </message>
    <message>
        <source>Start &amp;Timer</source>
        <extracomment>An item in menu Edit. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Stoppuhr &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <extracomment>An item in menu Edit. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>An item in menu Edit. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Te&amp;st</source>
        <extracomment>An item in menu Edit. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>A menu in the menu bar. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <extracomment>An item in menu View. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <extracomment>An item in menu View. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>To&amp;day</source>
        <extracomment>An item in menu View. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>This &amp;Week</source>
        <extracomment>An item in menu View. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Diese &amp;Woche</translation>
    </message>
    <message>
        <source>This &amp;Month</source>
        <extracomment>An item in menu View. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Dieser &amp;Monat</translation>
    </message>
    <message>
        <source>This &amp;Year</source>
        <extracomment>An item in menu View. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Dieses &amp;Jahr</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <extracomment>An item in menu View. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <extracomment>An item in menu View. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu in the menu bar. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>An item in menu Help. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About Orvane...</source>
        <extracomment>An item in menu Help. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Inf&amp;o über Orvane...</translation>
    </message>
</context>
<context>
    <name>Menu 160</name>
    <message>
        <source>List</source>
        <extracomment>A menu in the menu bar</extracomment>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>An item in menu List. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>An item in menu List. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Sto&amp;p Timer</source>
        <extracomment>An item in menu List. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Stoppuhr an&amp;halten</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <extracomment>An item in menu List. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>An item in menu List. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Te&amp;st</source>
        <extracomment>An item in menu List. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Testen</translation>
    </message>
</context>
<context>
    <name>Menu 169</name>
    <message>
        <source>Tray</source>
        <extracomment>A menu in the menu bar</extracomment>
        <translation>Infobereich</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <extracomment>A menu in menu Tray. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Alarm...</source>
        <extracomment>An item in menu Tray &gt; New. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Alarm...</translation>
    </message>
    <message>
        <source>&amp;Countdown...</source>
        <extracomment>An item in menu Tray &gt; New. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Countdown...</translation>
    </message>
    <message>
        <source>&amp;Timer...</source>
        <extracomment>An item in menu Tray &gt; New. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Stoppuhr...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>An item in menu Tray. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>An item in menu Tray. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <extracomment>An item in menu Tray. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Info...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>An item in menu Tray. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Specify general, date, and time options</source>
        <extracomment>The status bar&apos;s line while the item of command 32782 is pointed at</extracomment>
        <translation>Allgemeine, Datums- und Zeitoptionen festlegen</translation>
    </message>
    <message>
        <source>Specify Options</source>
        <extracomment>The tooltip of the toolbar button of command 32782</extracomment>
        <translation>Optionen festlegen</translation>
    </message>
    <message>
        <source>Setup a new alarm by specifying a specific Time and Date</source>
        <extracomment>The status bar&apos;s line while the item of command 32784 is pointed at</extracomment>
        <translation>Einen neuen Alarm zu einem bestimmten Datum und einer bestimmten Uhrzeit einrichten</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <extracomment>The tooltip of the toolbar button of command 32784</extracomment>
        <translation>Neuer Alarm</translation>
    </message>
    <message>
        <source>Start a new Timer</source>
        <extracomment>The status bar&apos;s line while the item of command 32786 is pointed at</extracomment>
        <translation>Eine neue Stoppuhr starten</translation>
    </message>
    <message>
        <source>New Timer</source>
        <extracomment>The tooltip of the toolbar button of command 32786</extracomment>
        <translation>Neue Stoppuhr</translation>
    </message>
    <message>
        <source>Modify the currently selected alarm</source>
        <extracomment>The status bar&apos;s line while the item of command 32787 is pointed at</extracomment>
        <translation>Den ausgewählten Alarm ändern</translation>
    </message>
    <message>
        <source>Modify</source>
        <extracomment>The tooltip of the toolbar button of command 32787</extracomment>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete currently selected alarm(s)</source>
        <extracomment>The status bar&apos;s line while the item of command 32788 is pointed at</extracomment>
        <translation>Die ausgewählten Alarme löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The tooltip of the toolbar button of command 32788</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Test the currently selected alarm</source>
        <extracomment>The status bar&apos;s line while the item of command 32789 is pointed at</extracomment>
        <translation>Den ausgewählten Alarm testen</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>The tooltip of the toolbar button of command 32789</extracomment>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Setup an alarm to be displayed in a specified time interval</source>
        <extracomment>The status bar&apos;s line while the item of command 32792 is pointed at</extracomment>
        <translation>Einen Alarm einrichten, der nach einer bestimmten Zeitspanne angezeigt wird</translation>
    </message>
    <message>
        <source>New Countdown</source>
        <extracomment>The tooltip of the toolbar button of command 32792</extracomment>
        <translation>Neuer Countdown</translation>
    </message>
    <message>
        <source>View only alarms set for today</source>
        <extracomment>The status bar&apos;s line while the item of command 32797 is pointed at</extracomment>
        <translation>Nur die Alarme von heute anzeigen</translation>
    </message>
    <message>
        <source>View Today</source>
        <extracomment>The tooltip of the toolbar button of command 32797</extracomment>
        <translation>Ansicht: Heute</translation>
    </message>
    <message>
        <source>View only alarms set for the current week</source>
        <extracomment>The status bar&apos;s line while the item of command 32798 is pointed at</extracomment>
        <translation>Nur die Alarme dieser Woche anzeigen</translation>
    </message>
    <message>
        <source>View This Week</source>
        <extracomment>The tooltip of the toolbar button of command 32798</extracomment>
        <translation>Ansicht: Diese Woche</translation>
    </message>
    <message>
        <source>View only alarms set for the current month</source>
        <extracomment>The status bar&apos;s line while the item of command 32799 is pointed at</extracomment>
        <translation>Nur die Alarme dieses Monats anzeigen</translation>
    </message>
    <message>
        <source>View This Month</source>
        <extracomment>The tooltip of the toolbar button of command 32799</extracomment>
        <translation>Ansicht: Dieser Monat</translation>
    </message>
    <message>
        <source>View only alarms set for the current year</source>
        <extracomment>The status bar&apos;s line while the item of command 32800 is pointed at</extracomment>
        <translation>Nur die Alarme dieses Jahres anzeigen</translation>
    </message>
    <message>
        <source>View This Year</source>
        <extracomment>The tooltip of the toolbar button of command 32800</extracomment>
        <translation>Ansicht: Dieses Jahr</translation>
    </message>
    <message>
        <source>View all alarms</source>
        <extracomment>The status bar&apos;s line while the item of command 32801 is pointed at</extracomment>
        <translation>Alle Alarme anzeigen</translation>
    </message>
    <message>
        <source>View All</source>
        <extracomment>The tooltip of the toolbar button of command 32801</extracomment>
        <translation>Ansicht: Alle</translation>
    </message>
    <message>
        <source>Stops the currently selected timer</source>
        <extracomment>The status bar&apos;s line while the item of command 32810 is pointed at</extracomment>
        <translation>Hält die ausgewählte Stoppuhr an</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <extracomment>The tooltip of the toolbar button of command 32810</extracomment>
        <translation>Stoppuhr anhalten</translation>
    </message>
    <message>
        <source>Re-start timer</source>
        <extracomment>The status bar&apos;s line while the item of command 32816 is pointed at</extracomment>
        <translation>Stoppuhr wieder starten</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <extracomment>The tooltip of the toolbar button of command 32816</extracomment>
        <translation>Stoppuhr starten</translation>
    </message>
    <message>
        <source>Open Orvane and display the alarm list</source>
        <extracomment>The status bar&apos;s line while the item of command 32823 is pointed at</extracomment>
        <translation>Orvane öffnen und die Alarmliste anzeigen</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The tooltip of the toolbar button of command 32823</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <extracomment>The status bar&apos;s line while the item of command 57606 is pointed at</extracomment>
        <translation>Drucker und Druckoptionen ändern</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <extracomment>The tooltip of the toolbar button of command 57606</extracomment>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <extracomment>The status bar&apos;s line while the item of command 57607 is pointed at</extracomment>
        <translation>Das aktive Dokument drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The tooltip of the toolbar button of command 57607</extracomment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <extracomment>The status bar&apos;s line while the item of command 57609 is pointed at</extracomment>
        <translation>Ganze Seiten anzeigen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <extracomment>The tooltip of the toolbar button of command 57609</extracomment>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Copy the currently selected alarm(s) information and put it on the Clipboard</source>
        <extracomment>The status bar&apos;s line while the item of command 57634 is pointed at</extracomment>
        <translation>Die Angaben der ausgewählten Alarme kopieren und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>The tooltip of the toolbar button of command 57634</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut the currently selected alarm(s) information and put it on the Clipboard</source>
        <extracomment>The status bar&apos;s line while the item of command 57635 is pointed at</extracomment>
        <translation>Die Angaben der ausgewählten Alarme ausschneiden und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>The tooltip of the toolbar button of command 57635</extracomment>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Quit Orvane. No alarms will be displayed.</source>
        <extracomment>The status bar&apos;s line while the item of command 57665 is pointed at</extracomment>
        <translation>Orvane beenden. Es werden keine Alarme mehr angezeigt.</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The tooltip of the toolbar button of command 57665</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <extracomment>The status bar&apos;s line while the item of command 57667 is pointed at</extracomment>
        <translation>Inhalt der Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The tooltip of the toolbar button of command 57667</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <extracomment>The status bar&apos;s line while the item of command 59392 is pointed at</extracomment>
        <translation>Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <extracomment>The tooltip of the toolbar button of command 59392</extracomment>
        <translation>Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <extracomment>The status bar&apos;s line while the item of command 59393 is pointed at</extracomment>
        <translation>Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <extracomment>The tooltip of the toolbar button of command 59393</extracomment>
        <translation>Statusleiste ein/aus</translation>
    </message>
</context>
<context>
    <name>Template 100</name>
    <message>
        <source>About Orvane</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Info über Orvane</translation>
    </message>
    <message>
        <source>128</source>
        <extracomment>In the dialog &quot;About Orvane&quot;: a icon (control -1)</extracomment>
        <translation>128</translation>
    </message>
    <message>
        <source>A personal alarm and reminder manager for the desktop.</source>
        <extracomment>In the dialog &quot;About Orvane&quot;: a ltext (control 1082)</extracomment>
        <translation>Ein persönlicher Alarm- und Erinnerungsmanager für den Desktop.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>In the dialog &quot;About Orvane&quot;: a defpushbutton (control 1)</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Credits</source>
        <extracomment>In the dialog &quot;About Orvane&quot;: a pushbutton (control 1074). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Mitwirkende</translation>
    </message>
</context>
<context>
    <name>Template 102</name>
    <message>
        <source>General</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>&amp;Start minimized</source>
        <extracomment>In the dialog &quot;General&quot;: a control (control 1008). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Minimiert starten</translation>
    </message>
    <message>
        <source>Auto &amp;delete past alarms</source>
        <extracomment>In the dialog &quot;General&quot;: a control (control 1033). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Vergangene Alarme automatisch &amp;löschen</translation>
    </message>
    <message>
        <source>Defaults</source>
        <extracomment>In the dialog &quot;General&quot;: a groupbox (control 1014)</extracomment>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>&amp;Remind me again in:</source>
        <extracomment>In the dialog &quot;General&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Erneut erinnern in:</translation>
    </message>
    <message>
        <source>&amp;Countdown amount:</source>
        <extracomment>In the dialog &quot;General&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Countdown-Dauer:</translation>
    </message>
    <message>
        <source>Auto &amp;minimize after alarm</source>
        <extracomment>In the dialog &quot;General&quot;: a control (control 1066). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Nach dem Alarm m&amp;inimieren</translation>
    </message>
    <message>
        <source>Cycle alarm sound</source>
        <extracomment>In the dialog &quot;General&quot;: a control (control 1094)</extracomment>
        <translation>Alarmton wiederholen</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <extracomment>In the dialog &quot;General&quot;: a control (control 1095). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Bei &amp;Anmeldung starten</translation>
    </message>
    <message>
        <source>Missed alarms:</source>
        <extracomment>In the dialog &quot;General&quot;: a ltext (control -1)</extracomment>
        <translation>Verpasste Alarme:</translation>
    </message>
    <message>
        <source>one &amp;by one</source>
        <extracomment>In the dialog &quot;General&quot;: a control (control 1096). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>ein&amp;zeln</translation>
    </message>
    <message>
        <source>in &amp;one list</source>
        <extracomment>In the dialog &quot;General&quot;: a control (control 1097). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>in einer Li&amp;ste</translation>
    </message>
</context>
<context>
    <name>Template 131</name>
    <message>
        <source>New Alarm</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Neuer Alarm</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>De&amp;scription:</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>&amp;Recurring &gt;&gt;</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a pushbutton (control 3). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Wiederholung &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a ltext (control 1049). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Ende:</translation>
    </message>
    <message>
        <source>&amp;When</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a groupbox (control 1046). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>W&amp;ann</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1015)</extracomment>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1016)</extracomment>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1017)</extracomment>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1018)</extracomment>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Every:</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a ltext (control 1050)</extracomment>
        <translation>Alle:</translation>
    </message>
    <message>
        <source>week(s) on</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a ltext (control 1045)</extracomment>
        <translation>Woche(n) am</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Mon.</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1038)</extracomment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tues.</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1039)</extracomment>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed.</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1040)</extracomment>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thurs.</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1041)</extracomment>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri.</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1042)</extracomment>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat.</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1043)</extracomment>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun.</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1044)</extracomment>
        <translation>So</translation>
    </message>
    <message>
        <source>day</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1051)</extracomment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>the</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1052)</extracomment>
        <translation>am</translation>
    </message>
    <message>
        <source>First</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1053</extracomment>
        <translation>ersten</translation>
    </message>
    <message>
        <source>Second</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1053</extracomment>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>Third</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1053</extracomment>
        <translation>dritten</translation>
    </message>
    <message>
        <source>Fourth</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1053</extracomment>
        <translation>vierten</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1053</extracomment>
        <translation>letzten</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1054</extracomment>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1054</extracomment>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1054</extracomment>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1054</extracomment>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1054</extracomment>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1054</extracomment>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1054</extracomment>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a defpushbutton (control 1)</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a pushbutton (control 2)</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a ltext (control 1056)</extracomment>
        <translation>am</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1057). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Re&amp;curring Description:</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a ltext (control 1060). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Beschreibung der Wieder&amp;holung:</translation>
    </message>
</context>
<context>
    <name>Template 140</name>
    <message>
        <source>Alarm</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>In the dialog &quot;Alarm&quot;: a defpushbutton (control 1)</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Remind me again in:</source>
        <extracomment>In the dialog &quot;Alarm&quot;: a control (control 1016). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Erneut erinnern in:</translation>
    </message>
    <message>
        <source>D&amp;on&apos;t remind me again.</source>
        <extracomment>In the dialog &quot;Alarm&quot;: a control (control 1017). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Nicht erneut erinnern.</translation>
    </message>
</context>
<context>
    <name>Template 145</name>
    <message>
        <source>New Countdown</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Neuer Countdown</translation>
    </message>
    <message>
        <source>&amp;Remind me in:</source>
        <extracomment>In the dialog &quot;New Countdown&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Erinnern in:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <extracomment>In the dialog &quot;New Countdown&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>In the dialog &quot;New Countdown&quot;: a defpushbutton (control 1)</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>In the dialog &quot;New Countdown&quot;: a pushbutton (control 2)</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Template 146</name>
    <message>
        <source>Date</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>In the dialog &quot;Date&quot;: a groupbox (control -1)</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>System Long Format</source>
        <extracomment>In the dialog &quot;Date&quot;: a control (control 1024)</extracomment>
        <translation>Langes Systemformat</translation>
    </message>
    <message>
        <source>System Short Format</source>
        <extracomment>In the dialog &quot;Date&quot;: a control (control 1015)</extracomment>
        <translation>Kurzes Systemformat</translation>
    </message>
    <message>
        <source>Sunday, February 28, 1971</source>
        <extracomment>In the dialog &quot;Date&quot;: a control (control 1027)</extracomment>
        <translation>Sunday, February 28, 1971</translation>
    </message>
    <message>
        <source>Feb. 28, 1971</source>
        <extracomment>In the dialog &quot;Date&quot;: a control (control 1028)</extracomment>
        <translation>Feb. 28, 1971</translation>
    </message>
    <message>
        <source>2/28/1971</source>
        <extracomment>In the dialog &quot;Date&quot;: a control (control 1029)</extracomment>
        <translation>2/28/1971</translation>
    </message>
    <message>
        <source>2/28/71</source>
        <extracomment>In the dialog &quot;Date&quot;: a control (control 1018)</extracomment>
        <translation>2/28/71</translation>
    </message>
</context>
<context>
    <name>Template 147</name>
    <message>
        <source>Time</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>In the dialog &quot;Time&quot;: a groupbox (control -1)</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>System Format</source>
        <extracomment>In the dialog &quot;Time&quot;: a control (control 1025)</extracomment>
        <translation>Systemformat</translation>
    </message>
    <message>
        <source>5:00 PM (12 Hour)</source>
        <extracomment>In the dialog &quot;Time&quot;: a control (control 1030)</extracomment>
        <translation>5:00 PM (12 h)</translation>
    </message>
    <message>
        <source>17:00 (24 Hour)</source>
        <extracomment>In the dialog &quot;Time&quot;: a control (control 1031)</extracomment>
        <translation>17:00 (24 h)</translation>
    </message>
    <message>
        <source>1700 (24 Hour)</source>
        <extracomment>In the dialog &quot;Time&quot;: a control (control 1032)</extracomment>
        <translation>1700 (24 h)</translation>
    </message>
</context>
<context>
    <name>Template 148</name>
    <message>
        <source>New Timer</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Neue Stoppuhr</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <extracomment>In the dialog &quot;New Timer&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>In the dialog &quot;New Timer&quot;: a defpushbutton (control 1)</extracomment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>In the dialog &quot;New Timer&quot;: a pushbutton (control 2)</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Template 149</name>
    <message>
        <source>Sound</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>The alarm plays:</source>
        <extracomment>In the dialog &quot;Sound&quot;: a ltext (control -1)</extracomment>
        <translation>Der Alarm spielt ab:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <extracomment>In the dialog &quot;Sound&quot;: a pushbutton (control 1102). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <extracomment>In the dialog &quot;Sound&quot;: a pushbutton (control 1103). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <extracomment>In the dialog &quot;Sound&quot;: a pushbutton (control 1104). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Kein Ton</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>In the dialog &quot;Sound&quot;: a pushbutton (control 1105). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <extracomment>In the dialog &quot;Sound&quot;: a pushbutton (control 1106). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>Stop the sound a&amp;fter</source>
        <extracomment>In the dialog &quot;Sound&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Ton beenden &amp;nach</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>In the dialog &quot;Sound&quot;: a ltext (control -1)</extracomment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>and then &amp;remind me again after the alert&apos;s amount</source>
        <extracomment>In the dialog &quot;Sound&quot;: a control (control 1110). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>und dann wie im Alarm gewählt &amp;erneut erinnern</translation>
    </message>
</context>
<context>
    <name>Template 155</name>
    <message>
        <source>Modify Timer</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Stoppuhr ändern</translation>
    </message>
    <message>
        <source>Start &amp;Date:</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Start&amp;datum:</translation>
    </message>
    <message>
        <source>Start &amp;Time:</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Start&amp;zeit:</translation>
    </message>
    <message>
        <source>&amp;End Date:</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Enddatum:</translation>
    </message>
    <message>
        <source>E&amp;nd Time:</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>E&amp;ndzeit:</translation>
    </message>
    <message>
        <source>Elapsed Time:</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a ltext (control -1)</extracomment>
        <translation>Verstrichene Zeit:</translation>
    </message>
    <message>
        <source>Static</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a ltext (control 1069)</extracomment>
        <translation>Static</translation>
    </message>
    <message>
        <source>De&amp;scription:</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a defpushbutton (control 1)</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a pushbutton (control 2)</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Template 156</name>
    <message>
        <source>Credits</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>By Tova Marsh</source>
        <extracomment>In the dialog &quot;Credits&quot;: a ltext (control 1080)</extracomment>
        <translation>Von Tova Marsh</translation>
    </message>
    <message>
        <source>Graphics by Lena Okafor</source>
        <extracomment>In the dialog &quot;Credits&quot;: a ltext (control -1)</extracomment>
        <translation>Grafiken von Lena Okafor</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>In the dialog &quot;Credits&quot;: a defpushbutton (control 1)</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Template 157</name>
    <message>
        <source>Missed Alarms</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Verpasste Alarme</translation>
    </message>
    <message>
        <source>These alarms went off while nobody could answer them:</source>
        <extracomment>In the dialog &quot;Missed Alarms&quot;: a ltext (control -1)</extracomment>
        <translation>Diese Alarme wurden ausgelöst, während niemand reagieren konnte:</translation>
    </message>
    <message>
        <source>Remind the selected ones again &amp;in:</source>
        <extracomment>In the dialog &quot;Missed Alarms&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>An die ausgewählten erneut erinnern &amp;in:</translation>
    </message>
    <message>
        <source>&amp;Dismiss All</source>
        <extracomment>In the dialog &quot;Missed Alarms&quot;: a defpushbutton (control 1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Alle verwerfen</translation>
    </message>
    <message>
        <source>&amp;Remind Me Again</source>
        <extracomment>In the dialog &quot;Missed Alarms&quot;: a pushbutton (control 1205). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Erneut erinnern</translation>
    </message>
    <message>
        <source>&amp;Show Each</source>
        <extracomment>In the dialog &quot;Missed Alarms&quot;: a pushbutton (control 1206). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Einzeln an&amp;zeigen</translation>
    </message>
</context>
</TS>
