<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Befehlszeile</name>
    <message>
        <source>mapora: unbekannter Schalter &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Berichtsfenster</name>
    <message>
        <source>Details...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <source>das Bild konnte nicht kodiert werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bitmap-Datei &quot;%1&quot; konnte nicht geschrieben werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dateien</name>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dokumentdatei</name>
    <message>
        <source>Fehler beim Einlesen der XML-Datei</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dreischrittdialog</name>
    <message>
        <source>Schritt %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verknüpfung mit der eingelesenen Datei wird dabei aufgehoben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FahneSteuerdatei</name>
    <message>
        <source> (Farbe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Symbol)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FahneText</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahne einfärben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anderes Symbol (Bilddatei)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text ausrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL (für Verlinkung ins Internet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigeoptionen (Karte)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textzeilen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit farbigem Textfeld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FahneUmkreis</name>
    <message>
        <source>Umkreis einzeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>im Radius von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umkreis (PLZ-Bereiche)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereich im Umkreis von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km einfärben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand zu anderen Fahnen einhalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich bei der Fahne erweitern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Bereich erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ im Umkreis exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Liste exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textdateien (*.txt)|*.txt|CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fahnenseite</name>
    <message>
        <source>(fehlt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GebieteErstellen</name>
    <message>
        <source>Länder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postleit-Zonen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postleit-Regionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postleit-Gebiete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länder und PLZ-Bereiche berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länderauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterteilung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farben der PLZ-Bereiche</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GebietsbilanzModell</name>
    <message>
        <source>Das Gebiet zerfällt in %1 getrennte Teile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezogen auf die Wertsumme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezogen auf die Einwohner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KarteneinstellungenDaten</name>
    <message>
        <source>Daten anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten nicht anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>als farbige Flächen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>als Datenpunkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten bereichsweise zusammenfassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nullwerte einbeziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punktgröße von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werte anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werte pro PLZ-Gebiet anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dezimalstellen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farben auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wertebereich festlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassengrenzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legende anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>für PLZ-Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>für eigene Einträge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KarteneinstellungenLayer</name>
    <message>
        <source>Layer-Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugeordnete Layer-Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene nach vorne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene nach hinten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer-Dateien enthalten die Umrisse und Bezeichnungen von zusammengestellten PLZ-Bereichen
(z. B. die Grenzen der Bundesländer oder der Nielsengebiete).
Um eigene Layer-Dateien zu erstellen, müssen Sie zunächst Ihre PLZ-Bereiche wie gewünscht zusammenstellen (Menü VERTRIEB) und diese dann als Layer-Datei abspeichern (Menü DATEI).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer-Datei öffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer-Dateien (*.vkl)|*.vkl|Alle Dateien (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KarteneinstellungenLayout</name>
    <message>
        <source>Postleitzahlengebiete anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzen der PLZ-Gebiete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postleitzahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kleinste dargestellte Schriftgröße:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schriftzüge anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnungen der PLZ-Bereiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschriftungen ohne Überschneidung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebietsbezeichnungen, Städte, Postleitzahlen und Straßenschilder werden nach Vorrang gesetzt; eine Beschriftung, die eine schon gesetzte überdecken würde, entfällt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Städte anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Städte ab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit Markierungspunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straßen anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autobahnen und Bundesstraßen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit farbigem Textfeld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeilen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maßstab anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernungsmaßstab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Optionen (Layout-Ansicht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahmen um Karte zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout aus der Normal-Ansicht übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie jetzt alle Einstellungen für diese Karte mit der Normal-Ansicht verknüpfen und die aktuellen Werte aus der Normal-Ansicht übernehmen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KarteneinstellungenLegende</name>
    <message>
        <source>Legende anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>für PLZ-Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>für eigene Einträge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überschrift:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legende bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschriftung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wertebereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farben und Beschriftungen für PLZ-Daten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(kein Symbol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigene Legendeneinträge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoeinträge...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie eigene Legendeneinträge für die Unterteilung der PLZ-Bereiche erstellen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die vorhandenen Legendeneinträge werden dabei überschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Diagramm als Bitmap speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmapdateien (*.bmp);;PNG-Bilder (*.png);;Alle Dateien (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Liste exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie die exportierte Datei jetzt ansehen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als PDF exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen außer den Gebieten auch die einzelnen Postleitzahlgebiete mit ihrem Gebiet und Wert exportiert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als GeoJSON exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeoJSON-Dateien (*.geojson)|*.geojson|Alle Dateien (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramm als HTML speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML-Dateien (*.htm)|*.htm|Alle Dateien (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereiche exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiets&amp;bilanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie das Verzeichnis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie die PLZ-Daten jetzt im Dialogmodus weiterbearbeiten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie die PLZ-Bereiche jetzt im Dialogmodus weiterbearbeiten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für das angegebene Thema ist leider keine Direkthilfe vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statusfenster</name>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tippfenster</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Hinweise erneut anzeigen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diesen Hinweis nicht mehr anzeigen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Umkreise</name>
    <message>
        <source>Änderungen zurücknehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzugsgebiete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clsPageSetup</name>
    <message>
        <source>Fehler! Vermutlich unterstüzt der Druckertreiber </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diese Funktion nicht!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clsTexte</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrund transparent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clsVerlauf</name>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAuswahl</name>
    <message>
        <source>PLZ-Bereiche auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie Ihre Karte auf der </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grundlage einzelner PLZ-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereiche erstellen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie die PLZ-Bereiche </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus, die Sie in Ihre Karte </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>übernehmen möchten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle anderen PLZ-Bereiche </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>werden gelöscht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmDaten</name>
    <message>
        <source>Daten aus einer Datei einlesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen aus einer Datei einlesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereiche aus einer Datei einlesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trennzeichen bestimmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaltenüberschriften</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Felder festlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardwerte für Fahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie im ersten Schritt die Datei, aus der Sie Ihre Daten verwenden möchten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie können Daten aus einer Textdatei, einer Exceldatei, einer CSV-Datei oder einer Diagrammdatei einlesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie hier die Tabelle, aus der Sie Ihre Daten einlesen möchten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie hier an, durch welches Zeichen die Daten in einer Zeile voneinander getrennt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leerzeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anderes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enthält die erste eingelesene Zeile die Spaltenüberschriften oder sind dort bereits Daten eingetragen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie entsprechend aus...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erste Zeile enthält</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Spaltenüberschriften</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie das PLZ-Feld aus, um die Postleitzahlen auszuwerten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sie können zusätzlich ein Wertefeld angeben, z. B. um die Umsätze pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> PLZ-Gebiet zu addieren und anzuzeigen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie zumindest das PLZ-Feld aus, um in diesen Gebieten Fahnen zu zeichnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Alle anderen Felder sind optional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Einlesen von PLZ-Bereichen können die Länderkennungen (D,CH,A,...) wahlweise in einem separaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Feld gespeichert sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Feld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werte-Feld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Feld enthält die Bezeichnung der PLZ-Bereiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legen Sie hier fest, in welcher Farbe und Ausrichtung und ggf. mit welchem Symbol Fahnen abgebildet werden sollen, wenn die Werte in ihren Daten nicht festgelegt sind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(kein Symbol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text ausrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für zusätzliche Informationen zum Einlesen von Gebieten schlagen Sie bitte in der Onlinehilfe &lt;F1&gt; nach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durch die Autokorrektur werden beim Einlesen von Daten Postleitzahlen ggf. durch die nächst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kleinere bzw. größere ersetzt, damit sie auf der Karte abgebildet werden können.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorhandene Daten überschreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu vorhandenen Daten hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beim Öffnen der Datei die Daten aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatisch aktualisieren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autokorrektur für PLZ ohne Gebietsabbildung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassengrenzen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fertigstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(keine Datei ausgewählt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datendateien (*.txt *.xls *.xlsx *.xlsm *.ods *.csv *.vkr *.vkg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steuerdateien (*.vks)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei auswählen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabellendatei konnte nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(frei)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(keine Vorschau verfügbar)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmDatenBearbeiten</name>
    <message>
        <source>Daten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste aller PLZ-Daten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zählen (+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autokorrektur für PLZ ohne Gebietsabbildung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(PLZen werden ggf. durch kleinere bzw. größere ersetzt, damit sie auf der Karte abgebildet werden können.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigeoptionen (Karte)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten nicht anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten als farbige Flächen anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten bereichsweise zusammenfassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten als Datenpunkte anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legende anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Karten-
einstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punktgröße von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Postleitzahl ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie als Wert eine Zahl ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie alle Daten aus der aktuellen Datei löschen möchten?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmDetails</name>
    <message>
        <source>Karteneinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kartenlayout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kartenlayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmDrucken</name>
    <message>
        <source>Papierauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelblatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 × 2 Blätter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 × 3 Blätter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 × 4 Blätter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Kopien:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In eine PDF-Datei drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als PDF-Datei drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEinzugsbereich</name>
    <message>
        <source>Einzugsgebiete einzeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte stecken Sie zunächst die Fahnen für Ihre einzelnen Standorte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> und beachten Sie auch, dass bei der Berechnung der Einzugsgebiete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> evt. vorhanden PLZ-Daten überschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 1 (einfarbig dargestellt):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 2 (abgestuft dargestellt):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bei Überschneidung von Gebieten die Werte aufaddieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis: Die Einzugsgebiete werden je PLZ-Gebiet eingefärbt. Beim Berechnen wird die Summierung der PLZ-Daten nach PLZ-Bereichen dafür ausgeschaltet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt berechnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farben...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bevor Sie Einzugsgebiete berechnen können, müssen Sie zunächst Ihre Standorte mit Fahnen markieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Berechnen der Einzugsgebiete werden die aktuell vorhandenen PLZ-Daten überschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die PLZ-Daten werden jetzt je PLZ-Gebiet eingefärbt (die Summierung nach PLZ-Bereichen ist ausgeschaltet), damit die Einzugsgebiete auf der Karte erscheinen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmFahne</name>
    <message>
        <source>Fahnen bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text und Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet im Umkreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Infos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahne löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmGebieteAusgleichen</name>
    <message>
        <source>Gebiete ausgleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiete neu aufteilen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kennzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgleichen nach:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dazu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> % Anteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erlaubte Abweichung vom Mittel der beteiligten Gebiete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länder und Gebiete ohne Kennzahlen einbeziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne Haken bleiben sie, wie sie sind, und zählen nicht zum Mittel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Gebiete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beteiligte Gebiete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Gebiet um jede Fahne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die PLZ jeder Fahne wird die Mitte eines neuen Gebiets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in den Ländern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in den gewählten Gebieten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle Gebiete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur die gewählten Gebiete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>über Ländergrenzen hinweg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne Haken wird kein Gebiet über eine Landesgrenze gebildet oder erweitert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was sich nicht bewegen darf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feste PLZ (ein Klick auf die Karte setzt eine PLZ fest oder gibt sie frei):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ, z. B. D-10115</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesperrte Gebiete (bleiben, wie sie sind):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wenige Änderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kompakte Gebiete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Vorschau als ein Schritt übernehmen (rückgängig zu machen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Vorschau verwerfen; das Dokument bleibt, wie es ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau: vorher → nachher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abweichung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Vorschau ist verworfen; das Dokument ist unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine gewählt: markieren Sie Gebiete in der Gebietsbilanz (Strg+Klick) oder im Gebietseditor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewählt: Gebiet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewählt: %1 Gebiete (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Vorschau bewegte die jetzt feste PLZ: bitte neu berechnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die PLZ &quot;%1&quot; gibt es auf der Karte nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der letzte Schritt ist rückgängig gemacht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Gebiete werden ausgeglichen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Gebiete werden aufgeteilt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es sind keine Gebiete gewählt: markieren Sie sie in der Gebietsbilanz oder im Gebietseditor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist kein Land gewählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine PLZ muss das Gebiet wechseln.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neues Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entfällt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht beteiligt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernommen: %1 PLZ haben das Gebiet gewechselt. &quot;Rückgängig&quot; (Strg+Z) nimmt es zurück.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert: die Vorschau ist verworfen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmGebieteBearbeiten</name>
    <message>
        <source>PLZ-Bereiche bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereiche:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuordnungen überprüfen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL (für Verknüpfung ins Internet):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuordnung der PLZ-Gebiete:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabeformat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VON;BIS;LAND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(oder direkt durch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anklicken der ein-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zelnen PLZ-Gebie-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>te auf der Karte)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnungen der PLZ-Bereiche zentrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzen der PLZ-Gebiete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnungen der PLZ-Bereiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Karteneinstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen zurücknehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die eingegebenen PLZ-Bereiche sind nicht in Ordnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie die Eingabe trotzdem übernehmen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das letzte bestehende Gebiet kann nicht gelöscht werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie das gelöschte Gebiet zu einem bereits bestehenden Gebiet hinzufügen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereich Nr.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelöschte PLZ-Bereiche hinzufügen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Gebiet Nr. %1 ist das gelöschte Gebiet; wählen Sie ein anderes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Gebiet Nr. %1 gibt es nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuordnungen überprüfen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmGebieteBerechnen</name>
    <message>
        <source>Länder und PLZ-Bereiche berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmerkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterteilung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bereits vorhandene PLZ-Bereiche untergliedern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>einfarbig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mehrfarbig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt neu berechnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken Sie links auf die Schaltfläche &quot;Jetzt neu berechnen...&quot;, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nachdem Sie im oberen Bereich ihre Auswahl getroffen haben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für Ahnenforscher sind hier unter den &apos;Ländern&apos; die sogenannten w-Nummern aufgeführt. Sie ermöglichen im Kontext der genealogischen Forschung die Lokalisierung von Ortsbezügen in den ehemaligen deutschen Ostgebieten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmerkung:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmGebietsbilanz</name>
    <message>
        <source>Gebietsbilanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle als Text mit Tabulatoren in die Zwischenablage kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteil und Abweichung bezogen auf die Wertsumme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteil und Abweichung bezogen auf die Einwohner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebietsbilanz speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmHilfe</name>
    <message>
        <source>Mapora-Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchbegriff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhalt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source>Info über </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertriebsplanung auf Postleitzahlenkarten von Deutschland, Österreich und der Schweiz: Daten je Postleitzahl, Vertriebsgebiete, Fahnen mit Umkreisen, Druck und Export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 Die Mapora-Entwickler. Kartendaten: siehe &quot;Quellen und Lizenzen.txt&quot; im Programmordner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmKarteBearbeiten</name>
    <message>
        <source>Karte bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkt einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PunktLöschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straßen bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kategorie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karte schreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straßen schreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzen neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrundkarte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karte anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transparente Karte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passpunkte (je Zeile x;y;x&apos;;y&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY lesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY schreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine ganze Zahl zwischen -32768 und 32767 ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Zahl ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirklich das Gebiet (die Straße) löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Karte wurde in &quot;%1&quot; geschrieben; die bisherige Karte liegt in &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Straßen wurden in &quot;%1&quot; geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Flächen wurden in &quot;%1&quot; exportiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; kann nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Faktor muss größer als 0 sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; fehlt oder kann nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karte transformieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Zeilen der Passpunkte wurden übergangen: %1. Jede Zeile braucht vier ganze Zahlen x;y;x&apos;;y&apos;, und der Punkt x, y muss zwischen -27500 und 27500 liegen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr.:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmListe</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Dokument in Bearbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie möchten Sie das Dokument öffnen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreibgeschützt öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trotzdem öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Neuzeichnen des Bildschirms. Eventuell müssen Sie die Anwendung neu starten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karte einlesen...  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucke Seite </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> von Kopie </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neues Diagramm...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Als Bitmap-Datei speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als &amp;Layer-Datei speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als &amp;HTML-Dokument speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als &amp;PDF exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als &amp;GeoJSON exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite &amp;einrichten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verlauf...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karte &amp;einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text &amp;einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reihenfolge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In den &amp;Vordergrund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In den &amp;Hintergrund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Karteneinstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Städtenamen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ortsbezeichnungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Entfernungsmarker setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alle Verknüpfungen aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seiten-Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kantenglättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vertriebsassistent...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länder und &amp;PLZ-Bereiche zusammenstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länder und PLZ-Bereiche be&amp;rechnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereiche &amp;bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereiche aus einer Datei &amp;einlesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereiche in eine Datei e&amp;xportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verknüpfte PLZ-Bereiche &amp;aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verknüpfung zu PLZ-Bereichen &amp;löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-&amp;Daten abbilden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Daten &amp;bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Daten aus einer Datei &amp;einlesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Daten in eine Datei e&amp;xportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verknüpfte PLZ-Daten &amp;aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verknüpfung zu PLZ-Daten &amp;löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fahnen platzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen &amp;bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Fahnen &amp;löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen aus einer Datei &amp;einlesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen in eine Datei e&amp;xportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzerdefinierte Fahnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verknüpfte Fahnen &amp;aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verknüpfung zu Fahnen &amp;löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einzugsgebiete einzeichnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vertriebsgebiete berechnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiete &amp;ausgleichen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiete neu auf&amp;teilen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postleitzahlenliste exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zweistellige PLZ-Daten auswerten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefonnummern auswerten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Karte bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Direkthilfe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Homepage anwählen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mail schreiben...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In&amp;fo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Diagramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramm öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramm speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramm drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mauszeiger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autobahnen anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Städtenamen bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ortsbezeichnungen bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahne platzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übersichtskarte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansicht zoomen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernungsmarker setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertriebsassistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seitengrösse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (schreibgeschützt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ist schreibgeschützt geöffnet, die Änderungen können nicht gespeichert werden. Möchten Sie die Änderungen verwerfen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebietsvorlage auswählen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramm öffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramm speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramm als Layer speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie alle Fahnen aus dem aktuellen Dokument löschen möchten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Adresse kann nicht geöffnet werden. Geöffnet werden nur E-Mail-Adressen und Internetadressen (http, https).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Mailadressen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere URL...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom-&amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom-&amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karteneinstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Daten bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Wert +1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Wert -1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahne bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Fahne...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnentext kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahne löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail schreiben...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL aufrufen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Mausklick für weitere Infos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Einwohner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Bezeichnung für </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner für Wiederherstellungsdaten (%1) kann nicht angelegt werden. Bei einem Absturz können ungespeicherte Änderungen nicht wiederhergestellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Wiederherstellungsdaten konnten nicht geschrieben werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Wenn Sie speichern, gehen diese Änderungen verloren.

Möchten Sie die Datei trotzdem überschreiben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wird von %2 auf %3 bearbeitet.

Möchten Sie die Datei trotzdem überschreiben?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOptionen</name>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiablage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO-Bezeichnungen als Länderkürzel verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzen der PLZ-Bereiche in separater Datei (*.vkx) speichern
(beschleunigt das Öffnen von gespeicherten Diagrammen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bevorzugtes Land:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trennzeichen für den Datenexport:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenglättung: Flächen, Linien und Kreise geglättet zeichnen
(Bildschirm, Bitmaps und Zwischenablage; der Druck bleibt unverändert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mausrad nach vorn drehen vergrößert die Karte
(sonst verkleinert es sie)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tastenkürzel wie in Office-Programmen
(Strg+S speichert, Strg+P druckt, Strg+N neues Diagramm, Strg+O öffnet;
Ansicht Normal: Strg+Umschalt+N, Seiten-Layout: Strg+Umschalt+L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne Häkchen: F2 speichert, F5 druckt, Strg+N zeigt die Ansicht Normal und Strg+S das Seiten-Layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Schritte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und höchstens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgängig: höchstens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Postleitzahlen ohne Länderkennung (z. B. 41516 statt D-41516) werden beim Einlesen von Daten automatisch dem hier ausgewählten Land zugeordnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokumente (*.vkr):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karten-Layer (*.vkl):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebietsvorlagen (*.vkg):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datendateien (*.txt, *.csv, *.xls):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiederherstellungsdaten speichern alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0 = aus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wenn Sie Dateien öffnen oder speichern, werden die hier ausgewählten Verzeichnisse voreingestellt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(= Standardfarbe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard wiederherstellen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier können Sie festlegen, welche Farben bei der automatischen Berechnung von Ländern und PLZ-Bereichen (Menü VERTRIEB) verwendet werden sollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Kopieren der Gebietsvorlagen (%1) ist ein Fehler aufgetreten. Die Vorlagen wurden nicht vollständig in das neue Verzeichnis kopiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOrte</name>
    <message>
        <source>Städtenamen bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Städte:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einwohner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Stadt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Städte ab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit Markierungspunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Karteneinstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie im Feld Einwohner eine Zahl zwischen 1 und 9.999.999 ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie im Feld PLZ eine gültige Postleitzahl ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für das angegebene PLZ-Gebiet gibt es auf der Karte keine Entsprechung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Postleitzahl ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie die ausgewählte Stadtbezeichnung löschen möchten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie alle Stadtbezeichnungen löschen möchten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie die Städteliste auf ihren ursprünglichen Zustand zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> möchten? Evt. Änderungen gehen dadurch verloren.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPLZExport</name>
    <message>
        <source>Postleitzahlenliste exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit welchen zusätzlichen Merkmalen möchten Sie eine Postleitzahlenliste exportieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ortsbezeichnungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung der PLZ-Bereiche (zugeordnete Vertriebsgebiete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Daten (hinterlegte PLZ-Datenwerte)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für welchen PLZ-Bereich (Vertriebsgebiet) möchten Sie den Datenexport vornehmen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(alle PLZ-Bereiche)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSeiteEinrichten</name>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite einrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucker:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Papiergröße:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSuchen</name>
    <message>
        <source>Suchen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen nach:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ/Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnentext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur ganzes Wort suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treffer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit Angabe von PLZ/Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treffer auf der Karte finden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fokus auf 1. Treffer setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unverändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8x (klein)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16x (mittel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24x (groß)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1x (Übersicht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position markieren      (für Entfernungsanzeige)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n PLZ)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treffer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Treffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mehr als %1 Treffer; die ersten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Treffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Treffer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmText</name>
    <message>
        <source>Text bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrund transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichentabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmVerlauf</name>
    <message>
        <source>Verlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie den Zustand, zu dem das Diagramm zurückkehren soll:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgangszustand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (aktuell)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmVertrieb</name>
    <message>
        <source>Vertriebsassistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was möchten Sie tun?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus Datei einlesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= aus Datei einlesen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Vertriebsassistent führt Sie schnell zu den wichtigsten Funktionen des Programms.
Sie können ihn jederzeit wieder aufrufen, entweder durch Auswahl des entsprechenden Eintrags im Menü VERTRIEB oder durch Klick auf die Schaltfläche mit dem Balkendiagramm in der Symbolleiste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmVertriebsgebiete</name>
    <message>
        <source>Vertriebsgebiete berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte stecken Sie zunächst die Fahnen für Ihre einzelnen Standorte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> und beachten Sie auch, dass ggf. vorhandene PLZ-Bereiche überschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umkreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km (max. Größe eines PLZ-Bereichs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen mit gleicher Bezeichnung in einem PLZ-Bereich zusammenfassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>einfarbig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farben der Fahnen verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt berechnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen zurücknehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bevor Sie Vertriebsgebiete berechnen können, müssen Sie zunächst Ihre Standorte mit Fahnen markieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Fahne: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmVorwahlen</name>
    <message>
        <source>Vorwahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit Hilfe der Gebietsvorlage &quot;Vorwahlgebiete&quot; können Sie eine Liste von Telefonvorwahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> anzeigen lassen (nur für Deutschland).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hierbei wird jede Vorwahl auf Grundlage der ersten drei Ziffern (0??...) eindeutig einer bestimmten PLZ zugeordnet,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> so dass über die bereichsweise Zusammenfassung der Daten eine Visualisierung nach den Vorwahlgebieten möglich wird.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorwahl-Vorlage öffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Daten einlesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten konvertieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmWiederherstellung</name>
    <message>
        <source>Dokumentwiederherstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapora wurde nicht ordnungsgemäß beendet. Von diesen Dokumenten gibt es Wiederherstellungsdaten mit Änderungen, die nicht gespeichert wurden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(nie gespeichert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Fenster zeigt ein Dokument: Wählen Sie das Dokument, das wiederhergestellt werden soll. Die übrigen Kopien bleiben erhalten und werden beim nächsten Start wieder angeboten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Später</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnet das gewählte Dokument mit seinen Änderungen. Speichern schreibt in seine Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löscht alle aufgeführten Wiederherstellungsdaten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behält die Wiederherstellungsdaten für den nächsten Start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmZweistellig</name>
    <message>
        <source>Zweistellige PLZ-Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie können mit diesem Assistenten PLZ-Daten einlesen und abbilden,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bei denen nur die ersten beiden Ziffern der Postleitzahl (Postleit-Region) angegeben sind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Postleitzahlen werden dabei in 5-stellige Werte umgerechnet (41-&gt;41000) und</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> über die Zusammenfassung der Daten nach Postleit-Regionen abgebildet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereiche berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Daten einlesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten konvertieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
