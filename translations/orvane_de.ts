<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddCommand</name>
    <message>
        <source>%1: %2</source>
        <comment>what was typed and what is wrong with it</comment>
        <extracomment>A command line error: %1 is what was typed, %2 what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown option %1 after --add</source>
        <extracomment>A command line error: %1 is the option typed after --add</extracomment>
        <translation>unbekannte Option %1 nach --add</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <extracomment>A command line error: %1 is an option of --add</extracomment>
        <translation>%1 ist mehrfach angegeben</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>A command line error: %1 is an option of --add</extracomment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no repeat rule: use daily, weekly, weekly:mon,wed,fri, monthly, monthly:15, monthly:last-friday, yearly or yearly:first-monday</source>
        <extracomment>A command line error: %1 is what followed --every. The words after &quot;use&quot; are typed as they stand.</extracomment>
        <translation>„%1“ ist keine Wiederholungsregel: verwenden Sie daily, weekly, weekly:mon,wed,fri, monthly, monthly:15, monthly:last-friday, yearly oder yearly:first-monday</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a message&apos;s caption and its text</comment>
        <extracomment>A message on the terminal: %1 is the caption the editor&apos;s message box has, %2 its text</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>--in and --every do not go together</source>
        <translation>--in und --every passen nicht zusammen</translation>
    </message>
    <message>
        <source>--interval and --until need --every</source>
        <translation>--interval und --until brauchen --every</translation>
    </message>
    <message>
        <source>--add needs a date or a time, or --in and a number of minutes</source>
        <translation>--add braucht ein Datum oder eine Uhrzeit oder --in und eine Anzahl Minuten</translation>
    </message>
    <message>
        <source>too many words, from &quot;%1&quot; on: put the date and time in one pair of quotes and the description in another</source>
        <extracomment>A command line error: %1 is the first word too many</extracomment>
        <translation>zu viele Wörter ab „%1“: setzen Sie Datum und Uhrzeit in ein Paar Anführungszeichen und die Beschreibung in ein anderes</translation>
    </message>
    <message>
        <source>--interval does not go with a yearly rule</source>
        <translation>--interval passt nicht zu einer jährlichen Regel</translation>
    </message>
    <message>
        <source>the rule has no occurrence from that date and time to the --until date</source>
        <translation>die Regel hat von diesem Datum und dieser Uhrzeit bis zum Datum von --until keinen Termin</translation>
    </message>
    <message>
        <source>the running Orvane gave an answer that cannot be read</source>
        <translation>das laufende Orvane gab eine Antwort, die nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>the running Orvane took the alarm but did not answer; see in its list whether it was added</source>
        <translation>das laufende Orvane hat den Alarm angenommen, aber nicht geantwortet; sehen Sie in seiner Liste nach, ob er hinzugefügt wurde</translation>
    </message>
    <message>
        <source>the running Orvane cannot be reached</source>
        <translation>das laufende Orvane ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the request names no alarm to add</source>
        <translation>die Anfrage nennt keinen Alarm zum Hinzufügen</translation>
    </message>
</context>
<context>
    <name>CAlarmAlertDlg</name>
    <message>
        <source>Description</source>
        <extracomment>The name a screen reader gives the alert&apos;s description field</extracomment>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>CAlarmCommands</name>
    <message>
        <source>Delete Alarm</source>
        <extracomment>The caption of the delete questions</extracomment>
        <translation>Alarm löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this alarm?</source>
        <translation>Möchten Sie diesen Alarm wirklich löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %n alarms?</source>
        <extracomment>Asked for more than one selected alarm</extracomment>
        <translation>
            <numerusform>Möchten Sie wirklich %n Alarm löschen?</numerusform>
            <numerusform>Möchten Sie diese %n Alarme wirklich löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm set for %1 is a &quot;Remind me again&quot; alarm for a recurring alarm. Deleting it removes ONLY this &quot;Remind me again&quot; alarm.  All recurring alarms will continue to be scheduled.</source>
        <extracomment>%1 is the alarm&apos;s due time and date</extracomment>
        <translation>Der Alarm für %1 ist ein „Erneut erinnern“-Alarm eines wiederkehrenden Alarms. Beim Löschen wird NUR dieser „Erneut erinnern“-Alarm entfernt.  Alle wiederkehrenden Alarme bleiben weiterhin geplant.</translation>
    </message>
    <message>
        <source>Alarm set for %1 is recurring.  Deleting it removes all of its subsequent alarms.

Delete this alarm?</source>
        <extracomment>%1 is the alarm&apos;s due time and date</extracomment>
        <translation>Der Alarm für %1 wiederholt sich.  Beim Löschen werden auch alle seine folgenden Alarme entfernt.

Diesen Alarm löschen?</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The caption of a message that Copy failed</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Modify</source>
        <extracomment>The caption of the alarm editor when it changes an alarm</extracomment>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Sorry, unable to copy this alarm to the Clipboard. I can&apos;t get it open.</source>
        <translation>Dieser Alarm kann leider nicht in die Zwischenablage kopiert werden. Die Zwischenablage lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Sorry, unable to copy this alarm to the Clipboard.</source>
        <translation>Dieser Alarm kann leider nicht in die Zwischenablage kopiert werden.</translation>
    </message>
</context>
<context>
    <name>CAlarmDlg</name>
    <message>
        <source>day(s)</source>
        <extracomment>After the interval of a daily alarm: every N day(s).</extracomment>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>week(s) on</source>
        <extracomment>After the interval of a weekly alarm, before the weekday boxes: every N week(s) on Mon. Tue. ...</extracomment>
        <translation>Woche(n) am</translation>
    </message>
    <message>
        <source>month(s) on</source>
        <extracomment>After the interval of a monthly alarm, before the day: every N month(s) on day 15 / on the first Monday.</extracomment>
        <translation>Monat(e)</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>The title of the recurrence panel of an alarm that recurs daily.</extracomment>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <extracomment>The title of the recurrence panel of an alarm that recurs weekly.</extracomment>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <extracomment>The title of the recurrence panel of an alarm that recurs monthly.</extracomment>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <extracomment>The title of the recurrence panel of an alarm that recurs yearly.</extracomment>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Recurring</source>
        <extracomment>The button that closes the recurrence area; &amp; marks the same mnemonic as in &quot;&amp;Recurring &gt;&gt;&quot;.</extracomment>
        <translation>&lt;&lt; &amp;Serie</translation>
    </message>
    <message>
        <source>&amp;Recurring &gt;&gt;</source>
        <extracomment>The button that opens the recurrence area (the text it opens with in the dialog&apos;s template).</extracomment>
        <translation>&amp;Serie &gt;&gt;</translation>
    </message>
    <message>
        <source>The Date and Time you entered has already passed.</source>
        <translation>Das eingegebene Datum und die Uhrzeit liegen bereits in der Vergangenheit.</translation>
    </message>
    <message>
        <source>Time Passed</source>
        <extracomment>The caption of the message box that refuses an alarm in the past.</extracomment>
        <translation>Zeitpunkt vergangen</translation>
    </message>
    <message>
        <source>The first alarm will be on %1</source>
        <extracomment>%1 is a long date with its weekday, for example &quot;Monday, 4 January 2027&quot;.</extracomment>
        <translation>Der erste Alarm ist am %1</translation>
    </message>
</context>
<context>
    <name>CAlarmEngine</name>
    <message>
        <source>Unable to initialize timers - no alarms will sound!</source>
        <translation>Die Zeitgeber können nicht gestartet werden – es werden keine Alarme ausgelöst!</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <source>TEST - Changes have no effect</source>
        <extracomment>The caption of the alert that Test shows.</extracomment>
        <translation>TEST – Änderungen bleiben ohne Wirkung</translation>
    </message>
</context>
<context>
    <name>CAlarmInfo</name>
    <message>
        <source>%1 %2</source>
        <comment>due time and date</comment>
        <extracomment>When an alarm is due: %1 its time of day, %2 its date.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CAlarmListModel</name>
    <message>
        <source>Date</source>
        <extracomment>Column header of the alarm list: the day an alarm is due</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column header of the alarm list: the time of day an alarm is due, or a timer&apos;s running time</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Column header of the alarm list</extracomment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Recurring alarm</source>
        <extracomment>A row of the list, as a screen reader describes it</extracomment>
        <translation>Wiederkehrender Alarm</translation>
    </message>
    <message>
        <source>Countdown</source>
        <extracomment>A row of the list, as a screen reader describes it</extracomment>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Timer</source>
        <extracomment>A row of the list, as a screen reader describes it</extracomment>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Alarm</source>
        <extracomment>A row of the list, as a screen reader describes it</extracomment>
        <translation>Alarm</translation>
    </message>
</context>
<context>
    <name>CAlertPresenter</name>
    <message>
        <source>Orvane - next: %1 %2</source>
        <extracomment>The tray&apos;s tooltip: %1 is the next alarm&apos;s due time and date, %2 its description</extracomment>
        <translation>Orvane - nächster Alarm: %1 %2</translation>
    </message>
    <message>
        <source>Alarm Going OFF!</source>
        <extracomment>The tray&apos;s tooltip while an alarm goes off</extracomment>
        <translation>Alarm wird AUSGELÖST!</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms went off while nobody could answer them:</source>
        <extracomment>The desktop notification of the missed alarms, followed by the first of them, one a line</extracomment>
        <translation>
            <numerusform>%n Alarm wurde ausgelöst, während niemand reagieren konnte:</numerusform>
            <numerusform>%n Alarme wurden ausgelöst, während niemand reagieren konnte:</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm</source>
        <extracomment>The title of the desktop notification of an alarm going off</extracomment>
        <translation>Alarm</translation>
    </message>
</context>
<context>
    <name>CAppDocumentHost</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Orvane Files (*.ovd)</source>
        <extracomment>The file type of the Save As dialog; the pattern in parentheses stays as it is</extracomment>
        <translation>Orvane-Dateien (*.ovd)</translation>
    </message>
</context>
<context>
    <name>CCalendarButton</name>
    <message>
        <source>Calendar</source>
        <extracomment>The name that screen readers give the button that opens the calendar of a date field.</extracomment>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>CCalendarCommands</name>
    <message>
        <source>iCalendar Files (*.ics *.ical)</source>
        <extracomment>The file type of the Import and Export file dialogs</extracomment>
        <translation>iCalendar-Dateien (*.ics *.ical)</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>The title of the file dialog of File &gt; Import...</extracomment>
        <translation>Importieren</translation>
    </message>
    <message numerus="yes">
        <source>Export only the %n selected alarm(s)?

No exports every alarm of the list.</source>
        <extracomment>Asked by File &gt; Export... when some alarms are selected: %n is how many</extracomment>
        <translation>
            <numerusform>Nur den %n ausgewählten Alarm exportieren?

Nein exportiert alle Alarme der Liste.</numerusform>
            <numerusform>Nur die %n ausgewählten Alarme exportieren?

Nein exportiert alle Alarme der Liste.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The title of the file dialog of File &gt; Export...</extracomment>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>CCalendarSync</name>
    <message>
        <source>Plain http:// is used only for this computer; use an https:// address.</source>
        <translation>Unverschlüsseltes http:// gilt nur für diesen Computer; verwenden Sie eine https://-Adresse.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Changes made here wait and are sent once it can.</source>
        <translation>Der Server ist nicht erreichbar. Änderungen von hier warten und werden gesendet, sobald er erreichbar ist.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted by this system.</source>
        <translation>Das Zertifikat des Servers ist auf diesem System nicht vertrauenswürdig.</translation>
    </message>
    <message>
        <source>The server refused the user name or the password.</source>
        <translation>Der Server hat den Benutzernamen oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>No calendar of events was found at this address.</source>
        <translation>Unter dieser Adresse wurde kein Kalender mit Terminen gefunden.</translation>
    </message>
    <message>
        <source>The calendar kept changing during the sync; the next sync reads it again.</source>
        <translation>Der Kalender hat sich während des Abgleichs immer wieder geändert; der nächste Abgleich liest ihn erneut.</translation>
    </message>
    <message>
        <source>The server gave an answer this program cannot use (%1).</source>
        <extracomment>%1 is the HTTP status the server answered with.</extracomment>
        <translation>Der Server gab eine Antwort, die dieses Programm nicht verwenden kann (%1).</translation>
    </message>
    <message>
        <source>Last synced %1.</source>
        <extracomment>%1 is the date and time of the last sync.</extracomment>
        <translation>Zuletzt abgeglichen: %1.</translation>
    </message>
    <message>
        <source>These alarms were changed both here and on the calendar. Both versions are kept:

%1</source>
        <translation>Diese Alarme wurden sowohl hier als auch im Kalender geändert. Beide Fassungen bleiben erhalten:

%1</translation>
    </message>
</context>
<context>
    <name>CCalendarWnd</name>
    <message>
        <source>%1 %2</source>
        <extracomment>The calendar&apos;s header, as &quot;January 2027&quot;: %1 is the month&apos;s name, %2 the year.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Arrow keys choose the day, Page Up and Page Down the month, with Ctrl the year; Enter takes the day, Esc closes.</source>
        <extracomment>What a screen reader says of the calendar popup&apos;s keys</extracomment>
        <translation>Pfeiltasten wählen den Tag, Bild auf und Bild ab den Monat, mit Strg das Jahr; Eingabe übernimmt den Tag, Esc schließt.</translation>
    </message>
    <message>
        <source>%1, %2 %3 %4</source>
        <extracomment>A day of the calendar as a screen reader says it, as &quot;Sunday, 3 January 2027&quot;: %1 is the weekday&apos;s name, %2 the day of the month, %3 the month&apos;s name, %4 the year.</extracomment>
        <translation>%1, %2. %3 %4</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
</context>
<context>
    <name>CCanberraSound</name>
    <message>
        <source>there is no such file</source>
        <extracomment>Why a sound file cannot be played; it follows &quot;cannot be played: &quot;.</extracomment>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <extracomment>Why a sound file cannot be played; it follows &quot;cannot be played: &quot;.</extracomment>
        <translation>sie ist keine normale Datei</translation>
    </message>
    <message>
        <source>libcanberra, which plays the sounds, is not installed</source>
        <extracomment>Why a sound file cannot be played; it follows &quot;cannot be played: &quot;.</extracomment>
        <translation>libcanberra, das die Töne abspielt, ist nicht installiert</translation>
    </message>
    <message>
        <source>its sample format is not supported</source>
        <extracomment>Why a sound file cannot be played; it follows &quot;cannot be played: &quot;.</extracomment>
        <translation>ihr Sample-Format wird nicht unterstützt</translation>
    </message>
    <message>
        <source>it is not a WAV or Ogg Vorbis sound, or it is damaged</source>
        <extracomment>Why a sound file cannot be played; it follows &quot;cannot be played: &quot;.</extracomment>
        <translation>sie ist kein WAV- oder Ogg-Vorbis-Ton oder sie ist beschädigt</translation>
    </message>
    <message>
        <source>it holds no sound, or more than can be played</source>
        <extracomment>Why a sound file cannot be played; it follows &quot;cannot be played: &quot;.</extracomment>
        <translation>sie enthält keinen Ton oder mehr, als abgespielt werden kann</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Invalid Date Format or Date out of range. Valid dates must be with 1971 and 2035.</source>
        <translation>Ungültiges Datumsformat oder Datum außerhalb des Bereichs. Gültige Daten liegen zwischen 1971 und 2035.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Bitte geben Sie eine positive ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <extracomment>%1 and %2 are the lower and upper bound.</extracomment>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Invalid Time Format.</source>
        <translation>Ungültiges Zeitformat.</translation>
    </message>
</context>
<context>
    <name>CDateEdit</name>
    <message>
        <source>F4 or Alt+Down opens the calendar.</source>
        <extracomment>What a screen reader says of a date field</extracomment>
        <translation>F4 oder Alt+Pfeil ab öffnet den Kalender.</translation>
    </message>
</context>
<context>
    <name>CDlgMultiLineEdit</name>
    <message>
        <source>Ctrl+Enter starts a new line</source>
        <extracomment>The tooltip and status prompt of a multi-line box in which Enter presses the default button.</extracomment>
        <translation>Strg+Eingabe beginnt eine neue Zeile</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>The data file %1 is in use by a running Orvane.</source>
        <extracomment>%1 is the data file&apos;s path.</extracomment>
        <translation>Die Datendatei %1 wird von einem laufenden Orvane verwendet.</translation>
    </message>
</context>
<context>
    <name>CKeyStatePanes</name>
    <message>
        <source>CAP</source>
        <extracomment>Status bar pane lit while Caps Lock is on: an abbreviation of Caps Lock</extracomment>
        <translation>GROSS</translation>
    </message>
    <message>
        <source>NUM</source>
        <extracomment>Status bar pane lit while Num Lock is on: an abbreviation of Num Lock</extracomment>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <extracomment>Status bar pane lit while Scroll Lock is on: an abbreviation of Scroll Lock</extracomment>
        <translation>ROLLEN</translation>
    </message>
</context>
<context>
    <name>CListPrinting</name>
    <message>
        <source>Print Setup</source>
        <extracomment>The title of the print dialog that only chooses the printer</extracomment>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that keeps the printer chosen in Print Setup</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <extracomment>The toolbar&apos;s name, in the menu of the toolbar area</extracomment>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>The status bar while nothing is pointed at</extracomment>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>No notification area: alarms need this window, so closing it minimizes it.</source>
        <translation>Kein Infobereich: Alarme brauchen dieses Fenster, daher wird es beim Schließen minimiert.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>The name of a document that has no file yet</extracomment>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1 - Orvane</source>
        <extracomment>The window title: %1 is the name of the data file</extracomment>
        <translation>%1 - Orvane</translation>
    </message>
    <message>
        <source>Alarms will NOT be displayed if you exit. Are you sure you want to exit?</source>
        <translation>Wenn Sie Orvane beenden, werden KEINE Alarme angezeigt. Möchten Sie Orvane wirklich beenden?</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The caption of the exit question</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>No notification area: alarms need this window, so closing it asks whether to exit.</source>
        <extracomment>The status bar without a notification area where no window can be minimized (Wayland)</extracomment>
        <translation>Kein Infobereich: Alarme brauchen dieses Fenster, daher fragt das Schließen, ob Orvane beendet werden soll.</translation>
    </message>
</context>
<context>
    <name>CMissedAlarmsDlg</name>
    <message numerus="yes">
        <source>missed %n times</source>
        <extracomment>How many times a recurring alarm went off while nobody answered it (never fewer than 2).</extracomment>
        <translation>
            <numerusform>%n-mal verpasst</numerusform>
            <numerusform>%n-mal verpasst</numerusform>
        </translation>
    </message>
    <message>
        <source>Due</source>
        <extracomment>The column of the missed alarms&apos; due dates and times.</extracomment>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>The column of the missed alarms&apos; descriptions.</extracomment>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>COptionsSheet</name>
    <message>
        <source>Options</source>
        <extracomment>The title of the Options sheet (its tabs are the pages&apos; captions, OK and Cancel are Qt&apos;s buttons).</extracomment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Unable to keep the password in the keyring.</source>
        <translation>Das Passwort kann nicht im Schlüsselbund gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>COrvaneApp</name>
    <message>
        <source>Orvane is already running; %1 was not opened.</source>
        <extracomment>On the terminal after &quot;orvane: &quot;, when a second start names a file: %1 is its name</extracomment>
        <translation>Orvane läuft bereits; %1 wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>cannot tell whether Orvane is already running</source>
        <translation>es lässt sich nicht feststellen, ob Orvane bereits läuft</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Die Einträge in der Systemregistrierung wurden entfernt und die INI-Datei (falls vorhanden) wurde gelöscht.</translation>
    </message>
    <message>
        <source>Not all of the system registry entries (or INI file) were removed.</source>
        <translation>Nicht alle Einträge in der Systemregistrierung (oder die INI-Datei) wurden entfernt.</translation>
    </message>
</context>
<context>
    <name>COrvaneDoc</name>
    <message>
        <source>Another program changed the data file %1, and Orvane cannot read it now:
%2

Replace it with the alarms Orvane shows? (No keeps the file as it is and leaves Orvane&apos;s changes unsaved.)</source>
        <extracomment>%1 is the data file&apos;s path, %2 why it cannot be read (a file error message).</extracomment>
        <translation>Ein anderes Programm hat die Datendatei %1 geändert, und Orvane kann sie jetzt nicht lesen:
%2

Soll sie durch die Alarme ersetzt werden, die Orvane anzeigt? (Nein lässt die Datei, wie sie ist, und die Änderungen in Orvane bleiben ungespeichert.)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>an alarm kept in both versions</comment>
        <extracomment>An alarm kept in both versions: %1 its due time and date, %2 its description.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Unable to save data!</source>
        <translation>Die Daten können nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Another program changed the data file while Orvane was changing the same alarms. Both versions of these alarms are kept:</source>
        <translation>Ein anderes Programm hat die Datendatei geändert, während Orvane dieselben Alarme geändert hat. Beide Fassungen dieser Alarme bleiben erhalten:</translation>
    </message>
</context>
<context>
    <name>COrvaneView</name>
    <message>
        <source>Alarms</source>
        <extracomment>The name a screen reader gives the main window&apos;s list</extracomment>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>CQtNotifications</name>
    <message>
        <source>Show</source>
        <extracomment>The button of an alarm&apos;s desktop notification that brings the alarm forward.</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>The button of an alarm&apos;s desktop notification that dismisses the alarm (not to remind again).</extracomment>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>CQtProfile</name>
    <message>
        <source>%1 is not a plain file: the settings start from their defaults and are not saved</source>
        <extracomment>Printed after &quot;orvane: &quot; at start; %1 is the settings file&apos;s path.</extracomment>
        <translation>%1 ist keine normale Datei: Die Einstellungen beginnen mit ihren Standardwerten und werden nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>CQtSingleInstance</name>
    <message>
        <source>no folder of this user&apos;s alone (mode 0700, not a link) for the instance socket: tried $XDG_RUNTIME_DIR (%1), %2 and %3</source>
        <extracomment>Printed after &quot;orvane: &quot; when the program cannot start. %1 is the runtime folder (or &quot;not set&quot;), %2 and %3 the folders tried in the cache and the temporary folders (or that there is none).</extracomment>
        <translation>kein Ordner, der allein diesem Benutzer gehört (Modus 0700, kein Link), für den Socket der Instanz: versucht wurden $XDG_RUNTIME_DIR (%1), %2 und %3</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>no cache folder</source>
        <translation>kein Cache-Ordner</translation>
    </message>
    <message>
        <source>no temporary folder</source>
        <translation>kein temporärer Ordner</translation>
    </message>
</context>
<context>
    <name>CSoundPage</name>
    <message>
        <source>Alarm Sound</source>
        <extracomment>The title of the file dialog of Browse on the Sound page.</extracomment>
        <translation>Alarmton</translation>
    </message>
    <message>
        <source>Sounds (%1)</source>
        <extracomment>A file type of the file dialog; %1 is the file name patterns.</extracomment>
        <translation>Töne (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>A file type of the file dialog; %1 is the file name pattern of every file.</extracomment>
        <translation>Alle Dateien (%1)</translation>
    </message>
    <message>
        <source>The sound file %1 cannot be played: %2. Choose a WAV file of 8- or 16-bit samples, or an Ogg Vorbis file (.ogg, .oga).</source>
        <extracomment>%1 is the file&apos;s path, %2 the player&apos;s reason.</extracomment>
        <translation>Die Tondatei %1 kann nicht abgespielt werden: %2. Wählen Sie eine WAV-Datei mit 8- oder 16-Bit-Samples oder eine Ogg-Vorbis-Datei (.ogg, .oga).</translation>
    </message>
    <message>
        <source>No sound: alarms go off in silence.</source>
        <translation>Kein Ton: Alarme werden lautlos ausgelöst.</translation>
    </message>
</context>
<context>
    <name>CSyncPage</name>
    <message>
        <source>kept in the keyring</source>
        <extracomment>Shown in the empty password field of the Sync page.</extracomment>
        <translation>im Schlüsselbund gespeichert</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted by this system. Trust it only if its fingerprint is %1.</source>
        <extracomment>%1 is the certificate&apos;s SHA-256 fingerprint.</extracomment>
        <translation>Das Zertifikat des Servers ist auf diesem System nicht vertrauenswürdig. Vertrauen Sie ihm nur, wenn sein Fingerabdruck %1 lautet.</translation>
    </message>
    <message>
        <source>Enter the calendar&apos;s address, beginning with https:// (http:// only for this computer).</source>
        <translation>Geben Sie die Adresse des Kalenders ein, beginnend mit https:// (http:// nur für diesen Computer).</translation>
    </message>
    <message>
        <source>Enter the user name of the calendar.</source>
        <translation>Geben Sie den Benutzernamen für den Kalender ein.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no file to print was named</source>
        <extracomment>A command line error, after &quot;orvane: &quot;</extracomment>
        <translation>es wurde keine zu druckende Datei angegeben</translation>
    </message>
    <message>
        <source>no printer was named</source>
        <extracomment>A command line error, after &quot;orvane: &quot;</extracomment>
        <translation>es wurde kein Drucker angegeben</translation>
    </message>
    <message>
        <source>Usage: orvane [FILE]
       orvane --print FILE              (or /p FILE)
       orvane --print-to FILE PRINTER   (or /pt FILE PRINTER)
       orvane --unregister              (or /Unregister, /Unregserver)
       orvane --list [FILE]
       orvane --help | --version
</source>
        <extracomment>The forms of the command line, for --help: orvane and the words beginning with - or / are typed as they stand; FILE and PRINTER stand for what is typed in their place</extracomment>
        <translation>Aufruf: orvane [DATEI]
        orvane --print DATEI               (oder /p DATEI)
        orvane --print-to DATEI DRUCKER    (oder /pt DATEI DRUCKER)
        orvane --unregister                (oder /Unregister, /Unregserver)
        orvane --list [DATEI]
        orvane --help | --version
</translation>
    </message>
    <message>
        <source>Keeps a list of alarms and reminders and alerts you when one comes due.
FILE is the data file to use (Orvane Files, *.ovd); without it the last
one used is opened. --print prints its list on the default printer and
--print-to on the named one; --unregister deletes the settings file;
--list writes the list to standard output without opening a window.
A second start only brings the running Orvane to the front.
</source>
        <extracomment>What --help says below the forms of the command line: the words beginning with - are typed as they stand, FILE is the one of the forms</extracomment>
        <translation>Führt eine Liste von Alarmen und Erinnerungen und meldet sich, wenn einer
fällig wird. DATEI ist die zu verwendende Datendatei (Orvane-Dateien, *.ovd);
ohne sie wird die zuletzt verwendete geöffnet. --print druckt ihre Liste auf
dem Standarddrucker, --print-to auf dem genannten; --unregister löscht die
Einstellungsdatei; --list schreibt die Liste in die Standardausgabe, ohne ein
Fenster zu öffnen. Ein zweiter Start holt nur das laufende Orvane nach vorn.
</translation>
    </message>
    <message>
        <source>       orvane --add WHEN [--every RULE [--interval N] [--until DATE]] [DESCRIPTION]
       orvane --add --in MINUTES [DESCRIPTION]
</source>
        <extracomment>The forms of --add for --help, below &quot;Usage: orvane [FILE]&quot;: orvane and the words beginning with - are typed as they stand; WHEN, RULE, N, DATE, DESCRIPTION and MINUTES stand for what is typed in their place</extracomment>
        <translation>        orvane --add WANN [--every REGEL [--interval N] [--until DATUM]] [BESCHREIBUNG]
        orvane --add --in MINUTEN [BESCHREIBUNG]
</translation>
    </message>
    <message>
        <source>--add adds an alarm and prints when it is due, without a window; a running
Orvane adds it to its list. WHEN is a date, a time of day or both, in one
argument: &quot;1/3/27 7:30&quot;, &quot;7:30 pm&quot;, &quot;March 1&quot; (dates as the alarm editor
reads them, in the order of your short date). A time alone is its next
coming, today or tomorrow; a date alone takes the time the editor proposes
for a new alarm. --in adds a countdown of MINUTES (1 to 142560). RULE is
daily, weekly, weekly:mon,wed,fri, monthly, monthly:15, monthly:last-friday,
monthly:first-monday, yearly or yearly:first-monday (weekly, monthly and
yearly alone take the day of WHEN); --interval repeats every N days, weeks
or months (1 to 99), and --until DATE is the last day it may ring. The
first occurrence is the first moment at or after WHEN that the rule allows
(or after now, when that has passed). A moment that has passed or any
other mistake ends with status 2 and changes nothing; status 1 means the
data file or the running Orvane failed.
</source>
        <extracomment>What --help says of --add. The words beginning with - and the rules (daily, weekly:mon,wed,fri ...) are typed as they stand; WHEN, RULE, N, DATE, DESCRIPTION and MINUTES are those of the forms</extracomment>
        <translation>--add fügt einen Alarm ohne Fenster hinzu und gibt aus, wann er fällig ist;
ein laufendes Orvane nimmt ihn in seine Liste auf. WANN ist ein Datum, eine
Uhrzeit oder beides in einem Argument: &quot;1/3/27 7:30&quot;, &quot;7:30 pm&quot;, &quot;March 1&quot;
(Daten, wie der Alarm-Editor sie liest, in der Reihenfolge Ihres kurzen
Datums). Eine Uhrzeit allein ist ihr nächstes Eintreffen, heute oder morgen;
ein Datum allein nimmt die Uhrzeit, die der Editor für einen neuen Alarm
vorschlägt. --in fügt einen Countdown von MINUTEN hinzu (1 bis 142560).
REGEL ist daily, weekly, weekly:mon,wed,fri, monthly, monthly:15,
monthly:last-friday, monthly:first-monday, yearly oder yearly:first-monday
(weekly, monthly und yearly allein nehmen den Tag von WANN); --interval
wiederholt alle N Tage, Wochen oder Monate (1 bis 99), und --until DATUM ist
der letzte Tag, an dem er klingeln darf. Der erste Termin ist der erste
Zeitpunkt ab WANN, den die Regel erlaubt (oder nach jetzt, wenn dieser
vorbei ist). Ein vergangener Zeitpunkt oder jeder andere Fehler endet mit
Status 2 und ändert nichts; Status 1 bedeutet, dass die Datendatei oder das
laufende Orvane versagt hat.
</translation>
    </message>
    <message>
        <source>%1 cannot come before --add</source>
        <extracomment>A command line error, after &quot;orvane: &quot;: %1 is what was typed before --add</extracomment>
        <translation>%1 darf nicht vor --add stehen</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 enthält einen ungültigen Pfad.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 konnte nicht geöffnet werden, weil zu viele Dateien geöffnet sind.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>%1 war ein ungültiges Datei-Handle zugeordnet.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 konnte nicht erstellt werden, weil das Verzeichnis voll ist.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Positionieren in %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Beim Zugriff auf %1 wurde ein Ein-/Ausgabefehler der Hardware gemeldet.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist eine Freigabeverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist eine Sperrverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Datenträger voll beim Zugriff auf %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Es wurde versucht, über das Ende von %1 hinaus zuzugreifen.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>FormatDuration</name>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>A length of time: %1 the days, %2 the hours, %3 the minutes, %4 the seconds, each a count and its unit.</extracomment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpManual</name>
    <message>
        <source>No web browser could be started to show the manual. You can open it yourself:</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um das Handbuch anzuzeigen. Sie können es selbst öffnen:</translation>
    </message>
    <message>
        <source>The manual could not be found.</source>
        <translation>Das Handbuch wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>IcalCommands</name>
    <message>
        <source>--import and --export go alone</source>
        <extracomment>A command line error, after &quot;orvane: &quot;</extracomment>
        <translation>--import und --export stehen allein</translation>
    </message>
    <message>
        <source>no iCalendar file (.ics) was named</source>
        <extracomment>A command line error, after &quot;orvane: &quot;</extracomment>
        <translation>es wurde keine iCalendar-Datei (.ics) genannt</translation>
    </message>
    <message>
        <source>too many file names</source>
        <extracomment>A command line error, after &quot;orvane: &quot;</extracomment>
        <translation>zu viele Dateinamen</translation>
    </message>
    <message>
        <source>--with-events goes with --import</source>
        <extracomment>A command line error, after &quot;orvane: &quot;</extracomment>
        <translation>--with-events gehört zu --import</translation>
    </message>
    <message>
        <source>       orvane --export FILE.ics [DATAFILE]
       orvane --import FILE.ics [--with-events] [DATAFILE]
</source>
        <extracomment>The forms of the command line for iCalendar files, for --help: orvane and the words beginning with -- are typed as they stand; FILE.ics and DATAFILE stand for what is typed in their place</extracomment>
        <translation>        orvane --export DATEI.ics [DATENDATEI]
        orvane --import DATEI.ics [--with-events] [DATENDATEI]
</translation>
    </message>
    <message>
        <source>--export writes every alarm to an iCalendar file; --import adds the alarms
of one (with --with-events also its events and to-dos without a reminder)
and says what it skipped; a FILE.ics given alone is imported the same way.
While Orvane runs, the imported alarms go to it.
</source>
        <extracomment>What --help says about the iCalendar commands</extracomment>
        <translation>--export schreibt alle Alarme in eine iCalendar-Datei; --import fügt die
Alarme einer solchen hinzu (mit --with-events auch ihre Termine und Aufgaben
ohne Erinnerung) und sagt, was es übersprungen hat; eine DATEI.ics allein
wird ebenso importiert. Während Orvane läuft, gehen die importierten Alarme
an das laufende Programm.
</translation>
    </message>
</context>
<context>
    <name>IcalExport</name>
    <message numerus="yes">
        <source>%n alarm(s) exported to %1.</source>
        <extracomment>After an export to an iCalendar file: %n is the number of alarms written, %1 the file&apos;s name</extracomment>
        <translation>
            <numerusform>%n Alarm nach %1 exportiert.</numerusform>
            <numerusform>%n Alarme nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n timer(s) left out: a timer is no calendar item.</source>
        <translation>
            <numerusform>%n Stoppuhr ausgelassen: eine Stoppuhr ist kein Kalendereintrag.</numerusform>
            <numerusform>%n Stoppuhren ausgelassen: eine Stoppuhr ist kein Kalendereintrag.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IcalImport</name>
    <message numerus="yes">
        <source>%n alarm(s) imported from %1.</source>
        <extracomment>After an import from an iCalendar file: %n is the number of alarms added, %1 the file&apos;s name</extracomment>
        <translation>
            <numerusform>%n Alarm aus %1 importiert.</numerusform>
            <numerusform>%n Alarme aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them repeat in a way Orvane cannot follow and were imported at their next occurrence only.</source>
        <extracomment>After an import, below the number imported: %n of those are repeating events imported once</extracomment>
        <translation>
            <numerusform>%n davon wiederholt sich auf eine Weise, der Orvane nicht folgen kann, und wurde nur mit seinem nächsten Termin importiert.</numerusform>
            <numerusform>%n davon wiederholen sich auf eine Weise, der Orvane nicht folgen kann, und wurden nur mit ihrem nächsten Termin importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>%n already in the list</source>
        <extracomment>A line of the import&apos;s summary, under &quot;Skipped:&quot;</extracomment>
        <translation>%n schon in der Liste</translation>
    </message>
    <message>
        <source>%n with no alarm still to come</source>
        <extracomment>A line of the import&apos;s summary, under &quot;Skipped:&quot;</extracomment>
        <translation>%n ohne noch kommenden Alarm</translation>
    </message>
    <message>
        <source>%n without a date and time Orvane can use</source>
        <extracomment>A line of the import&apos;s summary, under &quot;Skipped:&quot;</extracomment>
        <translation>%n ohne Datum und Uhrzeit, die Orvane verwenden kann</translation>
    </message>
    <message>
        <source>%n event(s) or to-do(s) without a reminder</source>
        <extracomment>A line of the import&apos;s summary, under &quot;Skipped:&quot;</extracomment>
        <translation>%n Termin(e) oder Aufgabe(n) ohne Erinnerung</translation>
    </message>
    <message>
        <source>%n that the running Orvane did not take</source>
        <extracomment>A line of the import&apos;s summary, under &quot;Skipped:&quot;</extracomment>
        <translation>%n, die das laufende Orvane nicht angenommen hat</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <extracomment>The heading of the lines that say which items of an iCalendar file were not imported</extracomment>
        <translation>Übersprungen:</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n event(s) or to-do(s) without a reminder.

Import them too, each as an alarm at its start?</source>
        <extracomment>%1 is an iCalendar file&apos;s name, %n how many of its events and to-dos have no reminder</extracomment>
        <translation>
            <numerusform>%1 enthält %n Termin oder Aufgabe ohne Erinnerung.

Auch importieren, als Alarm zu seinem Beginn?</numerusform>
            <numerusform>%1 enthält %n Termine oder Aufgaben ohne Erinnerung.

Auch diese importieren, jeden als Alarm zu seinem Beginn?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no iCalendar data; nothing was imported.</source>
        <extracomment>%1 is the name of a file given to import</extracomment>
        <translation>%1 enthält keine iCalendar-Daten; nichts wurde importiert.</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>Unable to write the alarm list.</source>
        <translation>Die Alarmliste kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ListingLine</name>
    <message>
        <source>*Occurred* %1</source>
        <extracomment>A line of the printed alarm list of an alarm that went off: %1 is its time and description</extracomment>
        <translation>*Ausgelöst* %1</translation>
    </message>
</context>
<context>
    <name>ListingPrinter</name>
    <message>
        <source>There is no default printer. The alarm list was not printed.</source>
        <translation>Es gibt keinen Standarddrucker. Die Alarmliste wurde nicht gedruckt.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available. The alarm list was not printed.</source>
        <translation>Der Drucker „%1“ ist nicht verfügbar. Die Alarmliste wurde nicht gedruckt.</translation>
    </message>
    <message>
        <source>The alarm list could not be printed on &quot;%1&quot;.</source>
        <translation>Die Alarmliste konnte nicht auf „%1“ gedruckt werden.</translation>
    </message>
</context>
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
    <message>
        <source>I&amp;mport...</source>
        <extracomment>An item in menu File. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Exp&amp;ort...</source>
        <extracomment>An item in menu File. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>E&amp;xportieren...</translation>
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
    <message>
        <source>Add the alarms of an iCalendar file (.ics)</source>
        <extracomment>The status bar&apos;s line while the item of command 32840 is pointed at</extracomment>
        <translation>Fügt die Alarme einer iCalendar-Datei (.ics) hinzu</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>The tooltip of the toolbar button of command 32840</extracomment>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Write the selected alarms, or all of them, to an iCalendar file (.ics)</source>
        <extracomment>The status bar&apos;s line while the item of command 32841 is pointed at</extracomment>
        <translation>Schreibt die ausgewählten Alarme oder alle in eine iCalendar-Datei (.ics)</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The tooltip of the toolbar button of command 32841</extracomment>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Unable to play sound specified for Alarm. Check to insure the sound chosen for your alarms is valid: the Alarm entry of the [Sounds] section in Orvane&apos;s settings file.</source>
        <translation>Der für Alarme festgelegte Ton kann nicht abgespielt werden. Prüfen Sie, ob der für Ihre Alarme gewählte Ton gültig ist: der Eintrag Alarm im Abschnitt [Sounds] der Einstellungsdatei von Orvane.</translation>
    </message>
    <message>
        <source>Unable to play sound specified for Alarm. Check to insure the sound chosen for your alarms is valid: the Alarm entry of the [Sounds] section in Orvane&apos;s settings file, %1.</source>
        <extracomment>%1 is the settings file&apos;s path. &quot;Alarm&quot; and &quot;[Sounds]&quot; are the names in that file.</extracomment>
        <translation>Der für Alarme festgelegte Ton kann nicht abgespielt werden. Prüfen Sie, ob der für Ihre Alarme gewählte Ton gültig ist: der Eintrag Alarm im Abschnitt [Sounds] der Einstellungsdatei von Orvane, %1.</translation>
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
        <translation>&amp;Serie &gt;&gt;</translation>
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
    <name>Template 150</name>
    <message>
        <source>Sync</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Abgleich</translation>
    </message>
    <message>
        <source>&amp;Keep my alarms in step with this calendar</source>
        <extracomment>In the dialog &quot;Sync&quot;: a control (control 1201). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Meine Alarme mit diesem Kalender &amp;abgleichen</translation>
    </message>
    <message>
        <source>Calendar or server &amp;URL:</source>
        <extracomment>In the dialog &quot;Sync&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;URL des Kalenders oder Servers:</translation>
    </message>
    <message>
        <source>User &amp;name:</source>
        <extracomment>In the dialog &quot;Sync&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <extracomment>In the dialog &quot;Sync&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Ask the server e&amp;very</source>
        <extracomment>In the dialog &quot;Sync&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Abgleich a&amp;lle</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>In the dialog &quot;Sync&quot;: a ltext (control -1)</extracomment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>&amp;Trust this certificate</source>
        <extracomment>In the dialog &quot;Sync&quot;: a control (control 1208). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Diesem Zertifikat &amp;vertrauen</translation>
    </message>
    <message>
        <source>Timers stay on this computer only.</source>
        <extracomment>In the dialog &quot;Sync&quot;: a ltext (control -1)</extracomment>
        <translation>Stoppuhren bleiben nur auf diesem Computer.</translation>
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
<context>
    <name>UnitNames</name>
    <message>
        <source>minute(s)</source>
        <extracomment>A unit of time after an amount from 1 to 99.</extracomment>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <source>hour(s)</source>
        <extracomment>A unit of time after an amount from 1 to 99.</extracomment>
        <translation>Stunde(n)</translation>
    </message>
    <message>
        <source>day(s)</source>
        <extracomment>A unit of time after an amount from 1 to 99.</extracomment>
        <translation>Tag(e)</translation>
    </message>
</context>
</TS>
