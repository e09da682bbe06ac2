<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddCommand</name>
    <message>
        <source>%1: %2</source>
        <comment>what was typed and what is wrong with it</comment>
        <extracomment>A command line error: %1 is what was typed, %2 what is wrong with it</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>unknown option %1 after --add</source>
        <extracomment>A command line error: %1 is the option typed after --add</extracomment>
        <translation>option %1 inconnue après --add</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <extracomment>A command line error: %1 is an option of --add</extracomment>
        <translation>%1 est donné plus d’une fois</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>A command line error: %1 is an option of --add</extracomment>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no repeat rule: use daily, weekly, weekly:mon,wed,fri, monthly, monthly:15, monthly:last-friday, yearly or yearly:first-monday</source>
        <extracomment>A command line error: %1 is what followed --every. The words after &quot;use&quot; are typed as they stand.</extracomment>
        <translation>« %1 » n’est pas une règle de répétition : utilisez daily, weekly, weekly:mon,wed,fri, monthly, monthly:15, monthly:last-friday, yearly ou yearly:first-monday</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a message&apos;s caption and its text</comment>
        <extracomment>A message on the terminal: %1 is the caption the editor&apos;s message box has, %2 its text</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>--in and --every do not go together</source>
        <translation>--in et --every ne vont pas ensemble</translation>
    </message>
    <message>
        <source>--interval and --until need --every</source>
        <translation>--interval et --until demandent --every</translation>
    </message>
    <message>
        <source>--add needs a date or a time, or --in and a number of minutes</source>
        <translation>--add demande une date ou une heure, ou --in et un nombre de minutes</translation>
    </message>
    <message>
        <source>too many words, from &quot;%1&quot; on: put the date and time in one pair of quotes and the description in another</source>
        <extracomment>A command line error: %1 is the first word too many</extracomment>
        <translation>trop de mots à partir de « %1 » : mettez la date et l’heure entre une paire de guillemets et la description entre une autre</translation>
    </message>
    <message>
        <source>--interval does not go with a yearly rule</source>
        <translation>--interval ne va pas avec une règle annuelle</translation>
    </message>
    <message>
        <source>the rule has no occurrence from that date and time to the --until date</source>
        <translation>la règle n’a aucune occurrence entre cette date et cette heure et la date de --until</translation>
    </message>
    <message>
        <source>the running Orvane gave an answer that cannot be read</source>
        <translation>l’Orvane en cours a donné une réponse illisible</translation>
    </message>
    <message>
        <source>the running Orvane took the alarm but did not answer; see in its list whether it was added</source>
        <translation>l’Orvane en cours a reçu l’alarme mais n’a pas répondu ; voyez dans sa liste si elle a été ajoutée</translation>
    </message>
    <message>
        <source>the running Orvane cannot be reached</source>
        <translation>l’Orvane en cours est injoignable</translation>
    </message>
    <message>
        <source>the request names no alarm to add</source>
        <translation>la demande ne désigne aucune alarme à ajouter</translation>
    </message>
</context>
<context>
    <name>CAlarmAlertDlg</name>
    <message>
        <source>Description</source>
        <extracomment>The name a screen reader gives the alert&apos;s description field</extracomment>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>CAlarmCommands</name>
    <message>
        <source>Delete Alarm</source>
        <extracomment>The caption of the delete questions</extracomment>
        <translation>Supprimer l&apos;alarme</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this alarm?</source>
        <translation>Voulez-vous vraiment supprimer cette alarme&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %n alarms?</source>
        <extracomment>Asked for more than one selected alarm</extracomment>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer %n alarme&#xa0;?</numerusform>
            <numerusform>Voulez-vous vraiment supprimer ces %n alarmes&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm set for %1 is a &quot;Remind me again&quot; alarm for a recurring alarm. Deleting it removes ONLY this &quot;Remind me again&quot; alarm.  All recurring alarms will continue to be scheduled.</source>
        <extracomment>%1 is the alarm&apos;s due time and date</extracomment>
        <translation>L&apos;alarme prévue pour %1 est un rappel («&#xa0;Me le rappeler&#xa0;») d&apos;une alarme périodique. Si vous la supprimez, SEUL ce rappel est supprimé. Toutes les alarmes périodiques resteront programmées.</translation>
    </message>
    <message>
        <source>Alarm set for %1 is recurring.  Deleting it removes all of its subsequent alarms.

Delete this alarm?</source>
        <extracomment>%1 is the alarm&apos;s due time and date</extracomment>
        <translation>L&apos;alarme prévue pour %1 est périodique. Si vous la supprimez, toutes ses alarmes suivantes seront supprimées.

Supprimer cette alarme&#xa0;?</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The caption of a message that Copy failed</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Modify</source>
        <extracomment>The caption of the alarm editor when it changes an alarm</extracomment>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Sorry, unable to copy this alarm to the Clipboard. I can&apos;t get it open.</source>
        <translation>Désolé, impossible de copier cette alarme dans le Presse-papiers&#xa0;: il ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Sorry, unable to copy this alarm to the Clipboard.</source>
        <translation>Désolé, impossible de copier cette alarme dans le Presse-papiers.</translation>
    </message>
</context>
<context>
    <name>CAlarmDlg</name>
    <message>
        <source>day(s)</source>
        <extracomment>After the interval of a daily alarm: every N day(s).</extracomment>
        <translation>jour(s)</translation>
    </message>
    <message>
        <source>week(s) on</source>
        <extracomment>After the interval of a weekly alarm, before the weekday boxes: every N week(s) on Mon. Tue. ...</extracomment>
        <translation>semaine(s), le</translation>
    </message>
    <message>
        <source>month(s) on</source>
        <extracomment>After the interval of a monthly alarm, before the day: every N month(s) on day 15 / on the first Monday.</extracomment>
        <translation>mois, le</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>The title of the recurrence panel of an alarm that recurs daily.</extracomment>
        <translation>Quotidienne</translation>
    </message>
    <message>
        <source>Weekly</source>
        <extracomment>The title of the recurrence panel of an alarm that recurs weekly.</extracomment>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <extracomment>The title of the recurrence panel of an alarm that recurs monthly.</extracomment>
        <translation>Mensuelle</translation>
    </message>
    <message>
        <source>Yearly</source>
        <extracomment>The title of the recurrence panel of an alarm that recurs yearly.</extracomment>
        <translation>Annuelle</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Recurring</source>
        <extracomment>The button that closes the recurrence area; &amp; marks the same mnemonic as in &quot;&amp;Recurring &gt;&gt;&quot;.</extracomment>
        <translation>&lt;&lt; &amp;Périodique</translation>
    </message>
    <message>
        <source>&amp;Recurring &gt;&gt;</source>
        <extracomment>The button that opens the recurrence area (the text it opens with in the dialog&apos;s template).</extracomment>
        <translation>&amp;Périodique &gt;&gt;</translation>
    </message>
    <message>
        <source>The Date and Time you entered has already passed.</source>
        <translation>La date et l&apos;heure que vous avez saisies sont déjà passées.</translation>
    </message>
    <message>
        <source>Time Passed</source>
        <extracomment>The caption of the message box that refuses an alarm in the past.</extracomment>
        <translation>Date dépassée</translation>
    </message>
    <message>
        <source>The first alarm will be on %1</source>
        <extracomment>%1 is a long date with its weekday, for example &quot;Monday, 4 January 2027&quot;.</extracomment>
        <translation>La première alarme sera le %1</translation>
    </message>
</context>
<context>
    <name>CAlarmEngine</name>
    <message>
        <source>Unable to initialize timers - no alarms will sound!</source>
        <translation>Impossible d&apos;initialiser les minuteries&#xa0;: aucune alarme ne sonnera&#xa0;!</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Erreur fatale</translation>
    </message>
    <message>
        <source>TEST - Changes have no effect</source>
        <extracomment>The caption of the alert that Test shows.</extracomment>
        <translation>TEST - Les modifications sont sans effet</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column header of the alarm list: the time of day an alarm is due, or a timer&apos;s running time</extracomment>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Column header of the alarm list</extracomment>
        <translation>Description</translation>
    </message>
    <message>
        <source>Recurring alarm</source>
        <extracomment>A row of the list, as a screen reader describes it</extracomment>
        <translation>Alarme récurrente</translation>
    </message>
    <message>
        <source>Countdown</source>
        <extracomment>A row of the list, as a screen reader describes it</extracomment>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Timer</source>
        <extracomment>A row of the list, as a screen reader describes it</extracomment>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Alarm</source>
        <extracomment>A row of the list, as a screen reader describes it</extracomment>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>CAlertPresenter</name>
    <message>
        <source>Orvane - next: %1 %2</source>
        <extracomment>The tray&apos;s tooltip: %1 is the next alarm&apos;s due time and date, %2 its description</extracomment>
        <translation>Orvane - prochaine alarme&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Alarm Going OFF!</source>
        <extracomment>The tray&apos;s tooltip while an alarm goes off</extracomment>
        <translation>Une alarme SONNE&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms went off while nobody could answer them:</source>
        <extracomment>The desktop notification of the missed alarms, followed by the first of them, one a line</extracomment>
        <translation>
            <numerusform>%n alarme a sonné alors que personne ne pouvait y répondre&#xa0;:</numerusform>
            <numerusform>%n alarmes ont sonné alors que personne ne pouvait y répondre&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm</source>
        <extracomment>The title of the desktop notification of an alarm going off</extracomment>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>CAppDocumentHost</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Orvane Files (*.ovd)</source>
        <extracomment>The file type of the Save As dialog; the pattern in parentheses stays as it is</extracomment>
        <translation>Fichiers Orvane (*.ovd)</translation>
    </message>
</context>
<context>
    <name>CCalendarButton</name>
    <message>
        <source>Calendar</source>
        <extracomment>The name that screen readers give the button that opens the calendar of a date field.</extracomment>
        <translation>Calendrier</translation>
    </message>
</context>
<context>
    <name>CCalendarCommands</name>
    <message>
        <source>iCalendar Files (*.ics *.ical)</source>
        <extracomment>The file type of the Import and Export file dialogs</extracomment>
        <translation>Fichiers iCalendar (*.ics *.ical)</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>The title of the file dialog of File &gt; Import...</extracomment>
        <translation>Importer</translation>
    </message>
    <message numerus="yes">
        <source>Export only the %n selected alarm(s)?

No exports every alarm of the list.</source>
        <extracomment>Asked by File &gt; Export... when some alarms are selected: %n is how many</extracomment>
        <translation>
            <numerusform>Exporter seulement l’alarme sélectionnée (%n) ?

Non exporte toutes les alarmes de la liste.</numerusform>
            <numerusform>Exporter seulement les %n alarmes sélectionnées ?

Non exporte toutes les alarmes de la liste.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The title of the file dialog of File &gt; Export...</extracomment>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>CCalendarSync</name>
    <message>
        <source>Plain http:// is used only for this computer; use an https:// address.</source>
        <translation>http:// non chiffré ne sert que pour cet ordinateur&#xa0;; utilisez une adresse https://.</translation>
    </message>
    <message>
        <source>The server cannot be reached. Changes made here wait and are sent once it can.</source>
        <translation>Le serveur est injoignable. Les modifications faites ici attendent et seront envoyées dès qu&apos;il le sera.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted by this system.</source>
        <translation>Le certificat du serveur n&apos;est pas reconnu par ce système.</translation>
    </message>
    <message>
        <source>The server refused the user name or the password.</source>
        <translation>Le serveur a refusé le nom d&apos;utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>No calendar of events was found at this address.</source>
        <translation>Aucun calendrier d&apos;événements n&apos;a été trouvé à cette adresse.</translation>
    </message>
    <message>
        <source>The calendar kept changing during the sync; the next sync reads it again.</source>
        <translation>Le calendrier a changé sans cesse pendant la synchronisation&#xa0;; la prochaine le relira.</translation>
    </message>
    <message>
        <source>The server gave an answer this program cannot use (%1).</source>
        <extracomment>%1 is the HTTP status the server answered with.</extracomment>
        <translation>Le serveur a donné une réponse inutilisable par ce programme (%1).</translation>
    </message>
    <message>
        <source>Last synced %1.</source>
        <extracomment>%1 is the date and time of the last sync.</extracomment>
        <translation>Dernière synchronisation&#xa0;: %1.</translation>
    </message>
    <message>
        <source>These alarms were changed both here and on the calendar. Both versions are kept:

%1</source>
        <translation>Ces alarmes ont été modifiées ici et dans le calendrier. Les deux versions sont conservées&#xa0;:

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
        <translation>Les flèches choisissent le jour, Page préc. et Page suiv. le mois, avec Ctrl l’année ; Entrée prend le jour, Échap ferme.</translation>
    </message>
    <message>
        <source>%1, %2 %3 %4</source>
        <extracomment>A day of the calendar as a screen reader says it, as &quot;Sunday, 3 January 2027&quot;: %1 is the weekday&apos;s name, %2 the day of the month, %3 the month&apos;s name, %4 the year.</extracomment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
</context>
<context>
    <name>CCanberraSound</name>
    <message>
        <source>there is no such file</source>
        <extracomment>Why a sound file cannot be played; it follows &quot;cannot be played: &quot;.</extracomment>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <extracomment>Why a sound file cannot be played; it follows &quot;cannot be played: &quot;.</extracomment>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>libcanberra, which plays the sounds, is not installed</source>
        <extracomment>Why a sound file cannot be played; it follows &quot;cannot be played: &quot;.</extracomment>
        <translation>libcanberra, qui lit les sons, n&apos;est pas installée</translation>
    </message>
    <message>
        <source>its sample format is not supported</source>
        <extracomment>Why a sound file cannot be played; it follows &quot;cannot be played: &quot;.</extracomment>
        <translation>son format d&apos;échantillons n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>it is not a WAV or Ogg Vorbis sound, or it is damaged</source>
        <extracomment>Why a sound file cannot be played; it follows &quot;cannot be played: &quot;.</extracomment>
        <translation>ce n&apos;est pas un son WAV ou Ogg Vorbis, ou il est endommagé</translation>
    </message>
    <message>
        <source>it holds no sound, or more than can be played</source>
        <extracomment>Why a sound file cannot be played; it follows &quot;cannot be played: &quot;.</extracomment>
        <translation>il ne contient aucun son, ou plus qu&apos;il n&apos;est possible d&apos;en lire</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Invalid Date Format or Date out of range. Valid dates must be with 1971 and 2035.</source>
        <translation>Format de date non valide ou date hors limites. Les dates valides sont comprises entre 1971 et 2035.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Veuillez saisir un nombre entier positif.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <extracomment>%1 and %2 are the lower and upper bound.</extracomment>
        <translation>Veuillez saisir un nombre entier compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Invalid Time Format.</source>
        <translation>Format d&apos;heure non valide.</translation>
    </message>
</context>
<context>
    <name>CDateEdit</name>
    <message>
        <source>F4 or Alt+Down opens the calendar.</source>
        <extracomment>What a screen reader says of a date field</extracomment>
        <translation>F4 ou Alt+Bas ouvre le calendrier.</translation>
    </message>
</context>
<context>
    <name>CDlgMultiLineEdit</name>
    <message>
        <source>Ctrl+Enter starts a new line</source>
        <extracomment>The tooltip and status prompt of a multi-line box in which Enter presses the default button.</extracomment>
        <translation>Ctrl+Entrée commence une nouvelle ligne</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>The data file %1 is in use by a running Orvane.</source>
        <extracomment>%1 is the data file&apos;s path.</extracomment>
        <translation>Le fichier de données %1 est utilisé par un Orvane déjà en cours d&apos;exécution.</translation>
    </message>
</context>
<context>
    <name>CKeyStatePanes</name>
    <message>
        <source>CAP</source>
        <extracomment>Status bar pane lit while Caps Lock is on: an abbreviation of Caps Lock</extracomment>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <extracomment>Status bar pane lit while Num Lock is on: an abbreviation of Num Lock</extracomment>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <extracomment>Status bar pane lit while Scroll Lock is on: an abbreviation of Scroll Lock</extracomment>
        <translation>DÉFIL</translation>
    </message>
</context>
<context>
    <name>CListPrinting</name>
    <message>
        <source>Print Setup</source>
        <extracomment>The title of the print dialog that only chooses the printer</extracomment>
        <translation>Configuration de l&apos;impression</translation>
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
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>The status bar while nothing is pointed at</extracomment>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>No notification area: alarms need this window, so closing it minimizes it.</source>
        <translation>Pas de zone de notification&#xa0;: les alarmes ont besoin de cette fenêtre, la fermer la réduit.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>The name of a document that has no file yet</extracomment>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1 - Orvane</source>
        <extracomment>The window title: %1 is the name of the data file</extracomment>
        <translation>%1 - Orvane</translation>
    </message>
    <message>
        <source>Alarms will NOT be displayed if you exit. Are you sure you want to exit?</source>
        <translation>Les alarmes ne seront PAS affichées si vous quittez. Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The caption of the exit question</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>No notification area: alarms need this window, so closing it asks whether to exit.</source>
        <extracomment>The status bar without a notification area where no window can be minimized (Wayland)</extracomment>
        <translation>Pas de zone de notification&#xa0;: les alarmes ont besoin de cette fenêtre, la fermer demande s’il faut quitter.</translation>
    </message>
</context>
<context>
    <name>CMissedAlarmsDlg</name>
    <message numerus="yes">
        <source>missed %n times</source>
        <extracomment>How many times a recurring alarm went off while nobody answered it (never fewer than 2).</extracomment>
        <translation>
            <numerusform>manquée %n fois</numerusform>
            <numerusform>manquée %n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>Due</source>
        <extracomment>The column of the missed alarms&apos; due dates and times.</extracomment>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>The column of the missed alarms&apos; descriptions.</extracomment>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>COptionsSheet</name>
    <message>
        <source>Options</source>
        <extracomment>The title of the Options sheet (its tabs are the pages&apos; captions, OK and Cancel are Qt&apos;s buttons).</extracomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Unable to keep the password in the keyring.</source>
        <translation>Impossible de conserver le mot de passe dans le trousseau.</translation>
    </message>
</context>
<context>
    <name>COrvaneApp</name>
    <message>
        <source>Orvane is already running; %1 was not opened.</source>
        <extracomment>On the terminal after &quot;orvane: &quot;, when a second start names a file: %1 is its name</extracomment>
        <translation>Orvane est déjà en cours d&apos;exécution ; %1 n&apos;a pas été ouvert.</translation>
    </message>
    <message>
        <source>cannot tell whether Orvane is already running</source>
        <translation>impossible de savoir si Orvane est déjà en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Les entrées du registre système ont été retirées et le fichier INI (s&apos;il existait) a été supprimé.</translation>
    </message>
    <message>
        <source>Not all of the system registry entries (or INI file) were removed.</source>
        <translation>Les entrées du registre système (ou le fichier INI) n&apos;ont pas toutes été supprimées.</translation>
    </message>
</context>
<context>
    <name>COrvaneDoc</name>
    <message>
        <source>Another program changed the data file %1, and Orvane cannot read it now:
%2

Replace it with the alarms Orvane shows? (No keeps the file as it is and leaves Orvane&apos;s changes unsaved.)</source>
        <extracomment>%1 is the data file&apos;s path, %2 why it cannot be read (a file error message).</extracomment>
        <translation>Un autre programme a modifié le fichier de données %1, et Orvane ne peut plus le lire&#xa0;:
%2

Le remplacer par les alarmes qu&apos;affiche Orvane&#xa0;? (Non garde le fichier tel quel et laisse les modifications d&apos;Orvane non enregistrées.)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>an alarm kept in both versions</comment>
        <extracomment>An alarm kept in both versions: %1 its due time and date, %2 its description.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Unable to save data!</source>
        <translation>Impossible d&apos;enregistrer les données&#xa0;!</translation>
    </message>
    <message>
        <source>Another program changed the data file while Orvane was changing the same alarms. Both versions of these alarms are kept:</source>
        <translation>Un autre programme a modifié le fichier de données pendant qu&apos;Orvane modifiait les mêmes alarmes. Les deux versions de ces alarmes sont conservées&#xa0;:</translation>
    </message>
</context>
<context>
    <name>COrvaneView</name>
    <message>
        <source>Alarms</source>
        <extracomment>The name a screen reader gives the main window&apos;s list</extracomment>
        <translation>Alarmes</translation>
    </message>
</context>
<context>
    <name>CQtNotifications</name>
    <message>
        <source>Show</source>
        <extracomment>The button of an alarm&apos;s desktop notification that brings the alarm forward.</extracomment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>The button of an alarm&apos;s desktop notification that dismisses the alarm (not to remind again).</extracomment>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>CQtProfile</name>
    <message>
        <source>%1 is not a plain file: the settings start from their defaults and are not saved</source>
        <extracomment>Printed after &quot;orvane: &quot; at start; %1 is the settings file&apos;s path.</extracomment>
        <translation>%1 n&apos;est pas un fichier ordinaire : les réglages reprennent leurs valeurs par défaut et ne sont pas enregistrés</translation>
    </message>
</context>
<context>
    <name>CQtSingleInstance</name>
    <message>
        <source>no folder of this user&apos;s alone (mode 0700, not a link) for the instance socket: tried $XDG_RUNTIME_DIR (%1), %2 and %3</source>
        <extracomment>Printed after &quot;orvane: &quot; when the program cannot start. %1 is the runtime folder (or &quot;not set&quot;), %2 and %3 the folders tried in the cache and the temporary folders (or that there is none).</extracomment>
        <translation>aucun dossier propre à cet utilisateur (mode 0700, pas un lien) pour le socket de l&apos;instance : essayés $XDG_RUNTIME_DIR (%1), %2 et %3</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>no cache folder</source>
        <translation>aucun dossier de cache</translation>
    </message>
    <message>
        <source>no temporary folder</source>
        <translation>aucun dossier temporaire</translation>
    </message>
</context>
<context>
    <name>CSoundPage</name>
    <message>
        <source>Alarm Sound</source>
        <extracomment>The title of the file dialog of Browse on the Sound page.</extracomment>
        <translation>Son de l&apos;alarme</translation>
    </message>
    <message>
        <source>Sounds (%1)</source>
        <extracomment>A file type of the file dialog; %1 is the file name patterns.</extracomment>
        <translation>Sons (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>A file type of the file dialog; %1 is the file name pattern of every file.</extracomment>
        <translation>Tous les fichiers (%1)</translation>
    </message>
    <message>
        <source>The sound file %1 cannot be played: %2. Choose a WAV file of 8- or 16-bit samples, or an Ogg Vorbis file (.ogg, .oga).</source>
        <extracomment>%1 is the file&apos;s path, %2 the player&apos;s reason.</extracomment>
        <translation>Le fichier son %1 ne peut pas être lu&#xa0;: %2. Choisissez un fichier WAV à échantillons de 8 ou 16 bits, ou un fichier Ogg Vorbis (.ogg, .oga).</translation>
    </message>
    <message>
        <source>No sound: alarms go off in silence.</source>
        <translation>Aucun son&#xa0;: les alarmes se déclenchent en silence.</translation>
    </message>
</context>
<context>
    <name>CSyncPage</name>
    <message>
        <source>kept in the keyring</source>
        <extracomment>Shown in the empty password field of the Sync page.</extracomment>
        <translation>conservé dans le trousseau</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted by this system. Trust it only if its fingerprint is %1.</source>
        <extracomment>%1 is the certificate&apos;s SHA-256 fingerprint.</extracomment>
        <translation>Le certificat du serveur n&apos;est pas reconnu par ce système. Ne lui faites confiance que si son empreinte est %1.</translation>
    </message>
    <message>
        <source>Enter the calendar&apos;s address, beginning with https:// (http:// only for this computer).</source>
        <translation>Saisissez l&apos;adresse du calendrier, commençant par https:// (http:// seulement pour cet ordinateur).</translation>
    </message>
    <message>
        <source>Enter the user name of the calendar.</source>
        <translation>Saisissez le nom d&apos;utilisateur du calendrier.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no file to print was named</source>
        <extracomment>A command line error, after &quot;orvane: &quot;</extracomment>
        <translation>aucun fichier à imprimer n&apos;a été indiqué</translation>
    </message>
    <message>
        <source>no printer was named</source>
        <extracomment>A command line error, after &quot;orvane: &quot;</extracomment>
        <translation>aucune imprimante n&apos;a été indiquée</translation>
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
        <translation>Usage : orvane [FICHIER]
        orvane --print FICHIER                 (ou /p FICHIER)
        orvane --print-to FICHIER IMPRIMANTE   (ou /pt FICHIER IMPRIMANTE)
        orvane --unregister                    (ou /Unregister, /Unregserver)
        orvane --list [FICHIER]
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
        <translation>Tient une liste d&apos;alarmes et de rappels et vous avertit à leur échéance.
FICHIER est le fichier de données à utiliser (fichiers Orvane, *.ovd) ; sans
lui, le dernier utilisé est ouvert. --print imprime sa liste sur l&apos;imprimante
par défaut et --print-to sur celle indiquée ; --unregister supprime le fichier
de réglages ; --list écrit la liste sur la sortie standard sans ouvrir de
fenêtre. Un second lancement ne fait qu&apos;amener au premier plan l&apos;Orvane
déjà lancé.
</translation>
    </message>
    <message>
        <source>       orvane --add WHEN [--every RULE [--interval N] [--until DATE]] [DESCRIPTION]
       orvane --add --in MINUTES [DESCRIPTION]
</source>
        <extracomment>The forms of --add for --help, below &quot;Usage: orvane [FILE]&quot;: orvane and the words beginning with - are typed as they stand; WHEN, RULE, N, DATE, DESCRIPTION and MINUTES stand for what is typed in their place</extracomment>
        <translation>        orvane --add QUAND [--every RÈGLE [--interval N] [--until DATE]] [DESCRIPTION]
        orvane --add --in MINUTES [DESCRIPTION]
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
        <translation>--add ajoute une alarme sans fenêtre et affiche son échéance ; un Orvane en
cours l’ajoute à sa liste. QUAND est une date, une heure ou les deux, en un
seul argument : &quot;1/3/27 7:30&quot;, &quot;7:30 pm&quot;, &quot;March 1&quot; (les dates telles que
les lit l’éditeur d’alarmes, dans l’ordre de votre date courte). Une heure
seule est sa prochaine venue, aujourd’hui ou demain ; une date seule prend
l’heure que l’éditeur propose pour une nouvelle alarme. --in ajoute un compte
à rebours de MINUTES (1 à 142560). RÈGLE est daily, weekly, weekly:mon,wed,fri,
monthly, monthly:15, monthly:last-friday, monthly:first-monday, yearly ou
yearly:first-monday (weekly, monthly et yearly seuls prennent le jour de
QUAND) ; --interval répète tous les N jours, semaines ou mois (1 à 99), et
--until DATE est le dernier jour où elle peut sonner. La première occurrence
est le premier moment à partir de QUAND que la règle permet (ou après
maintenant, s’il est passé). Un moment passé ou toute autre erreur finit avec
le statut 2 et ne change rien ; le statut 1 signifie que le fichier de
données ou l’Orvane en cours a échoué.
</translation>
    </message>
    <message>
        <source>%1 cannot come before --add</source>
        <extracomment>A command line error, after &quot;orvane: &quot;: %1 is what was typed before --add</extracomment>
        <translation>%1 ne peut pas précéder --add</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contient un chemin non valide.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 n&apos;a pas pu être ouvert, car trop de fichiers sont ouverts.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>L&apos;accès à %1 a été refusé.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Un descripteur de fichier non valide a été associé à %1.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 n&apos;a pas pu être créé, car le répertoire est plein.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Échec du positionnement dans %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Une erreur matérielle d&apos;entrée-sortie a été signalée lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Une violation de partage s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Une violation de verrouillage s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disque plein lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Tentative d&apos;accès à %1 au-delà de sa fin.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Une erreur inconnue s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Format de fichier inattendu.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossible d&apos;ouvrir le document.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Impossible d&apos;enregistrer le document.</translation>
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
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpManual</name>
    <message>
        <source>No web browser could be started to show the manual. You can open it yourself:</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour afficher le manuel. Vous pouvez l&apos;ouvrir vous-même&#xa0;:</translation>
    </message>
    <message>
        <source>The manual could not be found.</source>
        <translation>Le manuel est introuvable.</translation>
    </message>
</context>
<context>
    <name>IcalCommands</name>
    <message>
        <source>--import and --export go alone</source>
        <extracomment>A command line error, after &quot;orvane: &quot;</extracomment>
        <translation>--import et --export s’emploient seuls</translation>
    </message>
    <message>
        <source>no iCalendar file (.ics) was named</source>
        <extracomment>A command line error, after &quot;orvane: &quot;</extracomment>
        <translation>aucun fichier iCalendar (.ics) n’a été nommé</translation>
    </message>
    <message>
        <source>too many file names</source>
        <extracomment>A command line error, after &quot;orvane: &quot;</extracomment>
        <translation>trop de noms de fichiers</translation>
    </message>
    <message>
        <source>--with-events goes with --import</source>
        <extracomment>A command line error, after &quot;orvane: &quot;</extracomment>
        <translation>--with-events va avec --import</translation>
    </message>
    <message>
        <source>       orvane --export FILE.ics [DATAFILE]
       orvane --import FILE.ics [--with-events] [DATAFILE]
</source>
        <extracomment>The forms of the command line for iCalendar files, for --help: orvane and the words beginning with -- are typed as they stand; FILE.ics and DATAFILE stand for what is typed in their place</extracomment>
        <translation>        orvane --export FICHIER.ics [FICHIER-DE-DONNÉES]
        orvane --import FICHIER.ics [--with-events] [FICHIER-DE-DONNÉES]
</translation>
    </message>
    <message>
        <source>--export writes every alarm to an iCalendar file; --import adds the alarms
of one (with --with-events also its events and to-dos without a reminder)
and says what it skipped; a FILE.ics given alone is imported the same way.
While Orvane runs, the imported alarms go to it.
</source>
        <extracomment>What --help says about the iCalendar commands</extracomment>
        <translation>--export écrit toutes les alarmes dans un fichier iCalendar ; --import ajoute
les alarmes d’un tel fichier (avec --with-events aussi ses événements et
tâches sans rappel) et dit ce qu’il a ignoré ; un FICHIER.ics donné seul est
importé de la même façon. Quand Orvane tourne, les alarmes importées lui
sont envoyées.
</translation>
    </message>
</context>
<context>
    <name>IcalExport</name>
    <message numerus="yes">
        <source>%n alarm(s) exported to %1.</source>
        <extracomment>After an export to an iCalendar file: %n is the number of alarms written, %1 the file&apos;s name</extracomment>
        <translation>
            <numerusform>%n alarme exportée vers %1.</numerusform>
            <numerusform>%n alarmes exportées vers %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n timer(s) left out: a timer is no calendar item.</source>
        <translation>
            <numerusform>%n chronomètre laissé de côté : un chronomètre n’est pas un élément de calendrier.</numerusform>
            <numerusform>%n chronomètres laissés de côté : un chronomètre n’est pas un élément de calendrier.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IcalImport</name>
    <message numerus="yes">
        <source>%n alarm(s) imported from %1.</source>
        <extracomment>After an import from an iCalendar file: %n is the number of alarms added, %1 the file&apos;s name</extracomment>
        <translation>
            <numerusform>%n alarme importée de %1.</numerusform>
            <numerusform>%n alarmes importées de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them repeat in a way Orvane cannot follow and were imported at their next occurrence only.</source>
        <extracomment>After an import, below the number imported: %n of those are repeating events imported once</extracomment>
        <translation>
            <numerusform>%n d’entre elles se répète d’une façon qu’Orvane ne peut suivre et n’a été importée qu’à sa prochaine occurrence.</numerusform>
            <numerusform>%n d’entre elles se répètent d’une façon qu’Orvane ne peut suivre et n’ont été importées qu’à leur prochaine occurrence.</numerusform>
        </translation>
    </message>
    <message>
        <source>%n already in the list</source>
        <extracomment>A line of the import&apos;s summary, under &quot;Skipped:&quot;</extracomment>
        <translation>%n déjà dans la liste</translation>
    </message>
    <message>
        <source>%n with no alarm still to come</source>
        <extracomment>A line of the import&apos;s summary, under &quot;Skipped:&quot;</extracomment>
        <translation>%n sans alarme encore à venir</translation>
    </message>
    <message>
        <source>%n without a date and time Orvane can use</source>
        <extracomment>A line of the import&apos;s summary, under &quot;Skipped:&quot;</extracomment>
        <translation>%n sans date ni heure qu’Orvane puisse utiliser</translation>
    </message>
    <message>
        <source>%n event(s) or to-do(s) without a reminder</source>
        <extracomment>A line of the import&apos;s summary, under &quot;Skipped:&quot;</extracomment>
        <translation>%n événement(s) ou tâche(s) sans rappel</translation>
    </message>
    <message>
        <source>%n that the running Orvane did not take</source>
        <extracomment>A line of the import&apos;s summary, under &quot;Skipped:&quot;</extracomment>
        <translation>%n que l’Orvane en cours n’a pas acceptés</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <extracomment>The heading of the lines that say which items of an iCalendar file were not imported</extracomment>
        <translation>Ignorés :</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n event(s) or to-do(s) without a reminder.

Import them too, each as an alarm at its start?</source>
        <extracomment>%1 is an iCalendar file&apos;s name, %n how many of its events and to-dos have no reminder</extracomment>
        <translation>
            <numerusform>%1 contient %n événement ou tâche sans rappel.

L’importer aussi, comme alarme à son début ?</numerusform>
            <numerusform>%1 contient %n événements ou tâches sans rappel.

Les importer aussi, chacun comme alarme à son début ?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no iCalendar data; nothing was imported.</source>
        <extracomment>%1 is the name of a file given to import</extracomment>
        <translation>%1 ne contient aucune donnée iCalendar ; rien n’a été importé.</translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message>
        <source>Unable to write the alarm list.</source>
        <translation>Impossible d&apos;écrire la liste des alarmes.</translation>
    </message>
</context>
<context>
    <name>ListingLine</name>
    <message>
        <source>*Occurred* %1</source>
        <extracomment>A line of the printed alarm list of an alarm that went off: %1 is its time and description</extracomment>
        <translation>*Passée* %1</translation>
    </message>
</context>
<context>
    <name>ListingPrinter</name>
    <message>
        <source>There is no default printer. The alarm list was not printed.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante par défaut. La liste des alarmes n&apos;a pas été imprimée.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available. The alarm list was not printed.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;est pas disponible. La liste des alarmes n&apos;a pas été imprimée.</translation>
    </message>
    <message>
        <source>The alarm list could not be printed on &quot;%1&quot;.</source>
        <translation>La liste des alarmes n&apos;a pas pu être imprimée sur «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Menu 128</name>
    <message>
        <source>&amp;File</source>
        <extracomment>A menu in the menu bar. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <extracomment>A menu in menu File. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Alarm...</source>
        <extracomment>An item in menu File &gt; New. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Alarme...</translation>
    </message>
    <message>
        <source>&amp;Countdown...</source>
        <extracomment>An item in menu File &gt; New. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Compte à rebours...</translation>
    </message>
    <message>
        <source>&amp;Timer...</source>
        <extracomment>An item in menu File &gt; New. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>C&amp;hronomètre...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <extracomment>An item in menu File. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <extracomment>An item in menu File. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <extracomment>An item in menu File. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>An item in menu File. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>A menu in the menu bar. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>An item in menu Edit. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>An item in menu Edit. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>Sto&amp;p Timer</source>
        <extracomment>An item in menu Edit. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Arrêter le chronomètre</translation>
    </message>
    <message>
        <source>Start &amp;Timer</source>
        <extracomment>An item in menu Edit. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Démarrer le chronomètre</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <extracomment>An item in menu Edit. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>An item in menu Edit. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Te&amp;st</source>
        <extracomment>An item in menu Edit. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>A menu in the menu bar. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <extracomment>An item in menu View. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <extracomment>An item in menu View. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>To&amp;day</source>
        <extracomment>An item in menu View. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Au&amp;jourd&apos;hui</translation>
    </message>
    <message>
        <source>This &amp;Week</source>
        <extracomment>An item in menu View. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Cette &amp;semaine</translation>
    </message>
    <message>
        <source>This &amp;Month</source>
        <extracomment>An item in menu View. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Ce &amp;mois-ci</translation>
    </message>
    <message>
        <source>This &amp;Year</source>
        <extracomment>An item in menu View. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Cette &amp;année</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <extracomment>An item in menu View. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Tout&amp;es</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <extracomment>An item in menu View. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu in the menu bar. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>An item in menu Help. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About Orvane...</source>
        <extracomment>An item in menu Help. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>À &amp;propos d&apos;Orvane...</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <extracomment>An item in menu File. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Im&amp;porter...</translation>
    </message>
    <message>
        <source>Exp&amp;ort...</source>
        <extracomment>An item in menu File. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Exporter...</translation>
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
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>An item in menu List. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>Sto&amp;p Timer</source>
        <extracomment>An item in menu List. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Arrêter le chronomètre</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <extracomment>An item in menu List. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>An item in menu List. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Te&amp;st</source>
        <extracomment>An item in menu List. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Tester</translation>
    </message>
</context>
<context>
    <name>Menu 169</name>
    <message>
        <source>Tray</source>
        <extracomment>A menu in the menu bar</extracomment>
        <translation>Zone de notification</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <extracomment>A menu in menu Tray. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Alarm...</source>
        <extracomment>An item in menu Tray &gt; New. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Alarme...</translation>
    </message>
    <message>
        <source>&amp;Countdown...</source>
        <extracomment>An item in menu Tray &gt; New. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Compte à rebours...</translation>
    </message>
    <message>
        <source>&amp;Timer...</source>
        <extracomment>An item in menu Tray &gt; New. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>C&amp;hronomètre...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>An item in menu Tray. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>An item in menu Tray. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <extracomment>An item in menu Tray. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>An item in menu Tray. The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Specify general, date, and time options</source>
        <extracomment>The status bar&apos;s line while the item of command 32782 is pointed at</extracomment>
        <translation>Définir les options générales, de date et d&apos;heure</translation>
    </message>
    <message>
        <source>Specify Options</source>
        <extracomment>The tooltip of the toolbar button of command 32782</extracomment>
        <translation>Définir les options</translation>
    </message>
    <message>
        <source>Setup a new alarm by specifying a specific Time and Date</source>
        <extracomment>The status bar&apos;s line while the item of command 32784 is pointed at</extracomment>
        <translation>Créer une alarme à une date et une heure précises</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <extracomment>The tooltip of the toolbar button of command 32784</extracomment>
        <translation>Nouvelle alarme</translation>
    </message>
    <message>
        <source>Start a new Timer</source>
        <extracomment>The status bar&apos;s line while the item of command 32786 is pointed at</extracomment>
        <translation>Démarrer un nouveau chronomètre</translation>
    </message>
    <message>
        <source>New Timer</source>
        <extracomment>The tooltip of the toolbar button of command 32786</extracomment>
        <translation>Nouveau chronomètre</translation>
    </message>
    <message>
        <source>Modify the currently selected alarm</source>
        <extracomment>The status bar&apos;s line while the item of command 32787 is pointed at</extracomment>
        <translation>Modifier l&apos;alarme sélectionnée</translation>
    </message>
    <message>
        <source>Modify</source>
        <extracomment>The tooltip of the toolbar button of command 32787</extracomment>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete currently selected alarm(s)</source>
        <extracomment>The status bar&apos;s line while the item of command 32788 is pointed at</extracomment>
        <translation>Supprimer la ou les alarmes sélectionnées</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The tooltip of the toolbar button of command 32788</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Test the currently selected alarm</source>
        <extracomment>The status bar&apos;s line while the item of command 32789 is pointed at</extracomment>
        <translation>Tester l&apos;alarme sélectionnée</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>The tooltip of the toolbar button of command 32789</extracomment>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Setup an alarm to be displayed in a specified time interval</source>
        <extracomment>The status bar&apos;s line while the item of command 32792 is pointed at</extracomment>
        <translation>Créer une alarme qui s&apos;affichera au bout d&apos;un délai donné</translation>
    </message>
    <message>
        <source>New Countdown</source>
        <extracomment>The tooltip of the toolbar button of command 32792</extracomment>
        <translation>Nouveau compte à rebours</translation>
    </message>
    <message>
        <source>View only alarms set for today</source>
        <extracomment>The status bar&apos;s line while the item of command 32797 is pointed at</extracomment>
        <translation>Afficher uniquement les alarmes d&apos;aujourd&apos;hui</translation>
    </message>
    <message>
        <source>View Today</source>
        <extracomment>The tooltip of the toolbar button of command 32797</extracomment>
        <translation>Afficher aujourd&apos;hui</translation>
    </message>
    <message>
        <source>View only alarms set for the current week</source>
        <extracomment>The status bar&apos;s line while the item of command 32798 is pointed at</extracomment>
        <translation>Afficher uniquement les alarmes de cette semaine</translation>
    </message>
    <message>
        <source>View This Week</source>
        <extracomment>The tooltip of the toolbar button of command 32798</extracomment>
        <translation>Afficher cette semaine</translation>
    </message>
    <message>
        <source>View only alarms set for the current month</source>
        <extracomment>The status bar&apos;s line while the item of command 32799 is pointed at</extracomment>
        <translation>Afficher uniquement les alarmes de ce mois-ci</translation>
    </message>
    <message>
        <source>View This Month</source>
        <extracomment>The tooltip of the toolbar button of command 32799</extracomment>
        <translation>Afficher ce mois-ci</translation>
    </message>
    <message>
        <source>View only alarms set for the current year</source>
        <extracomment>The status bar&apos;s line while the item of command 32800 is pointed at</extracomment>
        <translation>Afficher uniquement les alarmes de cette année</translation>
    </message>
    <message>
        <source>View This Year</source>
        <extracomment>The tooltip of the toolbar button of command 32800</extracomment>
        <translation>Afficher cette année</translation>
    </message>
    <message>
        <source>View all alarms</source>
        <extracomment>The status bar&apos;s line while the item of command 32801 is pointed at</extracomment>
        <translation>Afficher toutes les alarmes</translation>
    </message>
    <message>
        <source>View All</source>
        <extracomment>The tooltip of the toolbar button of command 32801</extracomment>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Stops the currently selected timer</source>
        <extracomment>The status bar&apos;s line while the item of command 32810 is pointed at</extracomment>
        <translation>Arrêter le chronomètre sélectionné</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <extracomment>The tooltip of the toolbar button of command 32810</extracomment>
        <translation>Arrêter le chronomètre</translation>
    </message>
    <message>
        <source>Re-start timer</source>
        <extracomment>The status bar&apos;s line while the item of command 32816 is pointed at</extracomment>
        <translation>Relancer le chronomètre</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <extracomment>The tooltip of the toolbar button of command 32816</extracomment>
        <translation>Démarrer le chronomètre</translation>
    </message>
    <message>
        <source>Open Orvane and display the alarm list</source>
        <extracomment>The status bar&apos;s line while the item of command 32823 is pointed at</extracomment>
        <translation>Ouvrir Orvane et afficher la liste des alarmes</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The tooltip of the toolbar button of command 32823</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <extracomment>The status bar&apos;s line while the item of command 57606 is pointed at</extracomment>
        <translation>Changer d&apos;imprimante et modifier les options d&apos;impression</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <extracomment>The tooltip of the toolbar button of command 57606</extracomment>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <extracomment>The status bar&apos;s line while the item of command 57607 is pointed at</extracomment>
        <translation>Imprimer le document actif</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The tooltip of the toolbar button of command 57607</extracomment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <extracomment>The status bar&apos;s line while the item of command 57609 is pointed at</extracomment>
        <translation>Afficher des pages entières</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <extracomment>The tooltip of the toolbar button of command 57609</extracomment>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Copy the currently selected alarm(s) information and put it on the Clipboard</source>
        <extracomment>The status bar&apos;s line while the item of command 57634 is pointed at</extracomment>
        <translation>Copier les informations de la ou des alarmes sélectionnées dans le Presse-papiers</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>The tooltip of the toolbar button of command 57634</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut the currently selected alarm(s) information and put it on the Clipboard</source>
        <extracomment>The status bar&apos;s line while the item of command 57635 is pointed at</extracomment>
        <translation>Couper les informations de la ou des alarmes sélectionnées et les placer dans le Presse-papiers</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>The tooltip of the toolbar button of command 57635</extracomment>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Quit Orvane. No alarms will be displayed.</source>
        <extracomment>The status bar&apos;s line while the item of command 57665 is pointed at</extracomment>
        <translation>Quitter Orvane. Plus aucune alarme ne sera affichée.</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The tooltip of the toolbar button of command 57665</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <extracomment>The status bar&apos;s line while the item of command 57667 is pointed at</extracomment>
        <translation>Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The tooltip of the toolbar button of command 57667</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <extracomment>The status bar&apos;s line while the item of command 59392 is pointed at</extracomment>
        <translation>Afficher ou masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <extracomment>The tooltip of the toolbar button of command 59392</extracomment>
        <translation>Afficher/masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <extracomment>The status bar&apos;s line while the item of command 59393 is pointed at</extracomment>
        <translation>Afficher ou masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <extracomment>The tooltip of the toolbar button of command 59393</extracomment>
        <translation>Afficher/masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>Add the alarms of an iCalendar file (.ics)</source>
        <extracomment>The status bar&apos;s line while the item of command 32840 is pointed at</extracomment>
        <translation>Ajoute les alarmes d’un fichier iCalendar (.ics)</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>The tooltip of the toolbar button of command 32840</extracomment>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Write the selected alarms, or all of them, to an iCalendar file (.ics)</source>
        <extracomment>The status bar&apos;s line while the item of command 32841 is pointed at</extracomment>
        <translation>Écrit les alarmes sélectionnées, ou toutes, dans un fichier iCalendar (.ics)</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The tooltip of the toolbar button of command 32841</extracomment>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Unable to play sound specified for Alarm. Check to insure the sound chosen for your alarms is valid: the Alarm entry of the [Sounds] section in Orvane&apos;s settings file.</source>
        <translation>Impossible de lire le son indiqué pour les alarmes. Vérifiez que le son choisi pour vos alarmes est valide&#xa0;: l&apos;entrée Alarm de la section [Sounds] du fichier de réglages d&apos;Orvane.</translation>
    </message>
    <message>
        <source>Unable to play sound specified for Alarm. Check to insure the sound chosen for your alarms is valid: the Alarm entry of the [Sounds] section in Orvane&apos;s settings file, %1.</source>
        <extracomment>%1 is the settings file&apos;s path. &quot;Alarm&quot; and &quot;[Sounds]&quot; are the names in that file.</extracomment>
        <translation>Impossible de lire le son indiqué pour les alarmes. Vérifiez que le son choisi pour vos alarmes est valide&#xa0;: l&apos;entrée Alarm de la section [Sounds] du fichier de réglages d&apos;Orvane, %1.</translation>
    </message>
</context>
<context>
    <name>Template 100</name>
    <message>
        <source>About Orvane</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>À propos d&apos;Orvane</translation>
    </message>
    <message>
        <source>128</source>
        <extracomment>In the dialog &quot;About Orvane&quot;: a icon (control -1)</extracomment>
        <translation>128</translation>
    </message>
    <message>
        <source>A personal alarm and reminder manager for the desktop.</source>
        <extracomment>In the dialog &quot;About Orvane&quot;: a ltext (control 1082)</extracomment>
        <translation>Un gestionnaire personnel d&apos;alarmes et de rappels pour le bureau.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>In the dialog &quot;About Orvane&quot;: a defpushbutton (control 1)</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Credits</source>
        <extracomment>In the dialog &quot;About Orvane&quot;: a pushbutton (control 1074). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Crédits</translation>
    </message>
</context>
<context>
    <name>Template 102</name>
    <message>
        <source>General</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Général</translation>
    </message>
    <message>
        <source>&amp;Start minimized</source>
        <extracomment>In the dialog &quot;General&quot;: a control (control 1008). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Démarrer réduit</translation>
    </message>
    <message>
        <source>Auto &amp;delete past alarms</source>
        <extracomment>In the dialog &quot;General&quot;: a control (control 1033). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Supprimer les alarmes passées</translation>
    </message>
    <message>
        <source>Defaults</source>
        <extracomment>In the dialog &quot;General&quot;: a groupbox (control 1014)</extracomment>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>&amp;Remind me again in:</source>
        <extracomment>In the dialog &quot;General&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Me le rappeler dans&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Countdown amount:</source>
        <extracomment>In the dialog &quot;General&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Compte à rebours&#xa0;:</translation>
    </message>
    <message>
        <source>Auto &amp;minimize after alarm</source>
        <extracomment>In the dialog &quot;General&quot;: a control (control 1066). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Réduire après une alarme</translation>
    </message>
    <message>
        <source>Cycle alarm sound</source>
        <extracomment>In the dialog &quot;General&quot;: a control (control 1094)</extracomment>
        <translation>Répéter le son</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <extracomment>In the dialog &quot;General&quot;: a control (control 1095). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Lancer à la connexion</translation>
    </message>
    <message>
        <source>Missed alarms:</source>
        <extracomment>In the dialog &quot;General&quot;: a ltext (control -1)</extracomment>
        <translation>Alarmes manquées&#xa0;:</translation>
    </message>
    <message>
        <source>one &amp;by one</source>
        <extracomment>In the dialog &quot;General&quot;: a control (control 1096). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>une &amp;par une</translation>
    </message>
    <message>
        <source>in &amp;one list</source>
        <extracomment>In the dialog &quot;General&quot;: a control (control 1097). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>dans &amp;une liste</translation>
    </message>
</context>
<context>
    <name>Template 131</name>
    <message>
        <source>New Alarm</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Nouvelle alarme</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Date&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Heure&#xa0;:</translation>
    </message>
    <message>
        <source>De&amp;scription:</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>De&amp;scription&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Recurring &gt;&gt;</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a pushbutton (control 3). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Périodique &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a ltext (control 1049). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Fin&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;When</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a groupbox (control 1046). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Fré&amp;quence</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1015)</extracomment>
        <translation>Quotidienne</translation>
    </message>
    <message>
        <source>Weekly</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1016)</extracomment>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1017)</extracomment>
        <translation>Mensuelle</translation>
    </message>
    <message>
        <source>Yearly</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1018)</extracomment>
        <translation>Annuelle</translation>
    </message>
    <message>
        <source>Every:</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a ltext (control 1050)</extracomment>
        <translation>Chaque&#xa0;:</translation>
    </message>
    <message>
        <source>week(s) on</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a ltext (control 1045)</extracomment>
        <translation>semaine(s), le</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1055</extracomment>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Mon.</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1038)</extracomment>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tues.</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1039)</extracomment>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1040)</extracomment>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thurs.</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1041)</extracomment>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1042)</extracomment>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1043)</extracomment>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1044)</extracomment>
        <translation>dim.</translation>
    </message>
    <message>
        <source>day</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1051)</extracomment>
        <translation>jour</translation>
    </message>
    <message>
        <source>the</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1052)</extracomment>
        <translation>le</translation>
    </message>
    <message>
        <source>First</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1053</extracomment>
        <translation>premier</translation>
    </message>
    <message>
        <source>Second</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1053</extracomment>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>Third</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1053</extracomment>
        <translation>troisième</translation>
    </message>
    <message>
        <source>Fourth</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1053</extracomment>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1053</extracomment>
        <translation>dernier</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1054</extracomment>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1054</extracomment>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1054</extracomment>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1054</extracomment>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1054</extracomment>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1054</extracomment>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: an entry of the list of control 1054</extracomment>
        <translation>samedi</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a defpushbutton (control 1)</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a pushbutton (control 2)</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a ltext (control 1056)</extracomment>
        <translation>le</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a control (control 1057). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Jamais</translation>
    </message>
    <message>
        <source>Re&amp;curring Description:</source>
        <extracomment>In the dialog &quot;New Alarm&quot;: a ltext (control 1060). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Périodi&amp;cité&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Template 140</name>
    <message>
        <source>Alarm</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>In the dialog &quot;Alarm&quot;: a defpushbutton (control 1)</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Remind me again in:</source>
        <extracomment>In the dialog &quot;Alarm&quot;: a control (control 1016). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Me le rappeler dans&#xa0;:</translation>
    </message>
    <message>
        <source>D&amp;on&apos;t remind me again.</source>
        <extracomment>In the dialog &quot;Alarm&quot;: a control (control 1017). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Ne plus me le rappeler.</translation>
    </message>
</context>
<context>
    <name>Template 145</name>
    <message>
        <source>New Countdown</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Nouveau compte à rebours</translation>
    </message>
    <message>
        <source>&amp;Remind me in:</source>
        <extracomment>In the dialog &quot;New Countdown&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Rappel dans&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <extracomment>In the dialog &quot;New Countdown&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Description&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>In the dialog &quot;New Countdown&quot;: a defpushbutton (control 1)</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>In the dialog &quot;New Countdown&quot;: a pushbutton (control 2)</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Template 146</name>
    <message>
        <source>Date</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>In the dialog &quot;Date&quot;: a groupbox (control -1)</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>System Long Format</source>
        <extracomment>In the dialog &quot;Date&quot;: a control (control 1024)</extracomment>
        <translation>Format long du système</translation>
    </message>
    <message>
        <source>System Short Format</source>
        <extracomment>In the dialog &quot;Date&quot;: a control (control 1015)</extracomment>
        <translation>Format court du système</translation>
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
        <translation>Heure</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>In the dialog &quot;Time&quot;: a groupbox (control -1)</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>System Format</source>
        <extracomment>In the dialog &quot;Time&quot;: a control (control 1025)</extracomment>
        <translation>Format du système</translation>
    </message>
    <message>
        <source>5:00 PM (12 Hour)</source>
        <extracomment>In the dialog &quot;Time&quot;: a control (control 1030)</extracomment>
        <translation>5:00 PM (12 heures)</translation>
    </message>
    <message>
        <source>17:00 (24 Hour)</source>
        <extracomment>In the dialog &quot;Time&quot;: a control (control 1031)</extracomment>
        <translation>17:00 (24 heures)</translation>
    </message>
    <message>
        <source>1700 (24 Hour)</source>
        <extracomment>In the dialog &quot;Time&quot;: a control (control 1032)</extracomment>
        <translation>1700 (24 heures)</translation>
    </message>
</context>
<context>
    <name>Template 148</name>
    <message>
        <source>New Timer</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Nouveau chronomètre</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <extracomment>In the dialog &quot;New Timer&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Description&#xa0;:</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>In the dialog &quot;New Timer&quot;: a defpushbutton (control 1)</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>In the dialog &quot;New Timer&quot;: a pushbutton (control 2)</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Template 149</name>
    <message>
        <source>Sound</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Son</translation>
    </message>
    <message>
        <source>The alarm plays:</source>
        <extracomment>In the dialog &quot;Sound&quot;: a ltext (control -1)</extracomment>
        <translation>Son joué par l&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <extracomment>In the dialog &quot;Sound&quot;: a pushbutton (control 1102). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <extracomment>In the dialog &quot;Sound&quot;: a pushbutton (control 1103). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <extracomment>In the dialog &quot;Sound&quot;: a pushbutton (control 1104). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>In the dialog &quot;Sound&quot;: a pushbutton (control 1105). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <extracomment>In the dialog &quot;Sound&quot;: a pushbutton (control 1106). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>Stop the sound a&amp;fter</source>
        <extracomment>In the dialog &quot;Sound&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Arrêter le son au &amp;bout de</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>In the dialog &quot;Sound&quot;: a ltext (control -1)</extracomment>
        <translation>minutes</translation>
    </message>
    <message>
        <source>and then &amp;remind me again after the alert&apos;s amount</source>
        <extracomment>In the dialog &quot;Sound&quot;: a control (control 1110). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>puis me le &amp;rappeler après le délai de l&apos;alerte</translation>
    </message>
</context>
<context>
    <name>Template 150</name>
    <message>
        <source>Sync</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>&amp;Keep my alarms in step with this calendar</source>
        <extracomment>In the dialog &quot;Sync&quot;: a control (control 1201). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Synchroniser mes alarmes avec ce calendrier</translation>
    </message>
    <message>
        <source>Calendar or server &amp;URL:</source>
        <extracomment>In the dialog &quot;Sync&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;URL du calendrier ou du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>User &amp;name:</source>
        <extracomment>In the dialog &quot;Sync&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <extracomment>In the dialog &quot;Sync&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Ask the server e&amp;very</source>
        <extracomment>In the dialog &quot;Sync&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Interroger le serveur &amp;toutes les</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>In the dialog &quot;Sync&quot;: a ltext (control -1)</extracomment>
        <translation>minutes</translation>
    </message>
    <message>
        <source>&amp;Trust this certificate</source>
        <extracomment>In the dialog &quot;Sync&quot;: a control (control 1208). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Faire confiance à ce certificat</translation>
    </message>
    <message>
        <source>Timers stay on this computer only.</source>
        <extracomment>In the dialog &quot;Sync&quot;: a ltext (control -1)</extracomment>
        <translation>Les chronomètres restent sur cet ordinateur uniquement.</translation>
    </message>
</context>
<context>
    <name>Template 155</name>
    <message>
        <source>Modify Timer</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Modifier le chronomètre</translation>
    </message>
    <message>
        <source>Start &amp;Date:</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Date de début&#xa0;:</translation>
    </message>
    <message>
        <source>Start &amp;Time:</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Heure de début&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;End Date:</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Date de &amp;fin&#xa0;:</translation>
    </message>
    <message>
        <source>E&amp;nd Time:</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Heure de fi&amp;n&#xa0;:</translation>
    </message>
    <message>
        <source>Elapsed Time:</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a ltext (control -1)</extracomment>
        <translation>Temps écoulé&#xa0;:</translation>
    </message>
    <message>
        <source>Static</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a ltext (control 1069)</extracomment>
        <translation>Static</translation>
    </message>
    <message>
        <source>De&amp;scription:</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>De&amp;scription&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a defpushbutton (control 1)</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>In the dialog &quot;Modify Timer&quot;: a pushbutton (control 2)</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Template 156</name>
    <message>
        <source>Credits</source>
        <extracomment>Title of a dialog or an Options page</extracomment>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>By Tova Marsh</source>
        <extracomment>In the dialog &quot;Credits&quot;: a ltext (control 1080)</extracomment>
        <translation>Par Tova Marsh</translation>
    </message>
    <message>
        <source>Graphics by Lena Okafor</source>
        <extracomment>In the dialog &quot;Credits&quot;: a ltext (control -1)</extracomment>
        <translation>Graphismes de Lena Okafor</translation>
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
        <translation>Alarmes manquées</translation>
    </message>
    <message>
        <source>These alarms went off while nobody could answer them:</source>
        <extracomment>In the dialog &quot;Missed Alarms&quot;: a ltext (control -1)</extracomment>
        <translation>Ces alarmes ont sonné alors que personne ne pouvait y répondre&#xa0;:</translation>
    </message>
    <message>
        <source>Remind the selected ones again &amp;in:</source>
        <extracomment>In the dialog &quot;Missed Alarms&quot;: a ltext (control -1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>Rappeler les alarmes sélectionnées &amp;dans&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Dismiss All</source>
        <extracomment>In the dialog &quot;Missed Alarms&quot;: a defpushbutton (control 1). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Tout ignorer</translation>
    </message>
    <message>
        <source>&amp;Remind Me Again</source>
        <extracomment>In the dialog &quot;Missed Alarms&quot;: a pushbutton (control 1205). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Me les rappeler</translation>
    </message>
    <message>
        <source>&amp;Show Each</source>
        <extracomment>In the dialog &quot;Missed Alarms&quot;: a pushbutton (control 1206). The letter after &amp; is typed with Alt: no two texts shown together may share it</extracomment>
        <translation>&amp;Afficher chacune</translation>
    </message>
</context>
<context>
    <name>UnitNames</name>
    <message>
        <source>minute(s)</source>
        <extracomment>A unit of time after an amount from 1 to 99.</extracomment>
        <translation>minute(s)</translation>
    </message>
    <message>
        <source>hour(s)</source>
        <extracomment>A unit of time after an amount from 1 to 99.</extracomment>
        <translation>heure(s)</translation>
    </message>
    <message>
        <source>day(s)</source>
        <extracomment>A unit of time after an amount from 1 to 99.</extracomment>
        <translation>jour(s)</translation>
    </message>
</context>
</TS>
