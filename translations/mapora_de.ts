<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Ausgleich</name>
    <message>
        <source>Keine PLZ zum Aufteilen vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In den gewählten Gebieten steht keine Fahne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne Fahne, nicht aufgeteilt: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes Land bekommt mindestens ein Gebiet: %1 statt %2 Gebiete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Aufteilung konnte nicht berechnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es sind nicht genug freie Gebietsnummern vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgleichseinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für &quot;%1&quot; liegen in den beteiligten Gebieten keine Kennzahlen vor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für &quot;%1&quot; liegen keine Kennzahlen vor: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie sind trotzdem einbezogen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie bleiben, wie sie sind, und zählen nicht zum Mittel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>es grenzt an kein anderes beteiligtes Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die PLZ %1 allein hat schon %2 (obere Grenze %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seine PLZ, die sich nicht bewegen dürfen, haben allein schon mehr als die obere Grenze %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein zusammenhängender Tausch mit einem Nachbargebiet bringt es näher an das Mittel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Berechnung wurde abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 von %2 Gebieten innerhalb der Toleranz von ±%3 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 PLZ verschoben, bewegt: %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet %1 &quot;%2&quot; bleibt außerhalb: %3 % (Mittel %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet %1 &quot;%2&quot; bleibt außerhalb: %3 % (Mittel %4), denn %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Gebiete zum Ausgleichen vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Ausgleichen werden mindestens zwei Gebiete gebraucht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiete neu aufteilen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiete ausgleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; bleibt, wie es ist: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Einheit von &quot;%1&quot; hat zwei Gebiete zum Ausgleichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgeglichen innerhalb jeder Einheit von: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Ebene gibt es nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach &quot;%1&quot; lässt sich nicht ausgleichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Ausgleichen werden mindestens zwei Einheiten von &quot;%1&quot; mit Gebieten gebraucht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheiten ausgleichen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>mapora: unbekannter Schalter &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach /B folgen die Diagrammdatei und höchstens eine Zieldatei, hier sind es %1 Angaben: %2. Ein Name mit Leerzeichen gehört in Anführungszeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zieldatei &quot;%1&quot; hat keine passende Endung. Als Bild werden nur .bmp- und .png-Dateien geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach /P folgt nur die Diagrammdatei, hier sind es %1 Angaben: %2. Ein Name mit Leerzeichen gehört in Anführungszeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach %1 folgen die Diagrammdatei und die Zieldatei, hier sind es %2 Angaben: %3. Ein Name mit Leerzeichen gehört in Anführungszeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde keine Diagrammdatei angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet. Das Dokument wurde nicht gedruckt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckerfehler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde keine Zieldatei angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zieldatei &quot;%1&quot; hat keine bekannte Endung. Möglich sind .pdf, .html, .geojson, .csv und .txt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach /V folgen die Diagrammdatei, höchstens zwei Varianten (oder eine Variante und eine zweite Diagrammdatei) und die Zieldatei, hier sind es %1 Angaben: %2. Ein Name mit Leerzeichen gehört in Anführungszeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zieldatei &quot;%1&quot; hat keine passende Endung. Der Vergleich wird als .csv- oder .pdf-Datei geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für den Vergleich als PDF-Datei ist keine Ausgabe eingerichtet. Als .csv-Datei kann er geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dokument &quot;%1&quot; hat keine Variante &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dokument &quot;%1&quot; hat nur eine Variante; es gibt nichts zu vergleichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde kein Zielordner angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufruf: mapora [/D | /N | /P | /B | /E | /A | /V | /W] [/Y] [/Z] [/F3 | /F4 | /F6 | /F7] [Datei [Ziel]]
       mapora --datenbank-einrichten ADRESSE
       mapora --in-datenbank Datei ADRESSE
       mapora --help | -h | --version

Vertriebsplanung auf Postleitzahlkarten von Deutschland, Österreich und der Schweiz.

Schalter (vor der Datei; zusammen geschrieben wie /D/F4 oder einzeln). Jede Angabe
danach ist ein Dateiname; ein Name mit Leerzeichen gehört in Anführungszeichen:
  (keiner)          neues Dokument aus der Standardvorlage
  /D Datei, Datei   öffnet das Dokument (eine .vkl-Datei als Layer eines
                    neuen Dokuments)
  /N Datei          öffnet die Datei als neues, unbenanntes Dokument
  /P Datei          druckt das Dokument auf dem Drucker seiner Seite und endet
  /B Datei [Ziel]   schreibt das Bild des Dokuments und endet: neben das Dokument
                    als .bmp oder nach Ziel (nur .bmp oder .png)
  /E Datei Ziel     exportiert das Dokument und endet; die Endung des Ziels wählt
                    den Export (siehe unten)
  /A Datei Ziel     gleicht die Gebiete des Dokuments mit seinen gespeicherten
                    Einstellungen aus, schreibt das Ergebnis nach Ziel und endet
  /V Datei [A] [B | Datei2] Ziel
                    vergleicht zwei Pläne und schreibt, welche PLZ in welchem Gebiet
                    hinzukommen oder wegfallen, nach Ziel (.csv oder .pdf): ohne A und B
                    die letzten beiden Varianten des Dokuments; nur A: Variante A mit
                    der aktuellen; A und B: Variante A mit Variante B; Datei2: die
                    aktuelle Variante (oder A) mit dem Plan einer anderen Datei
  /W Datei Ordner   veröffentlicht das Dokument als Webkarte im Ordner (index.html
                    öffnen, ohne Internet) mit den gespeicherten Einstellungen und
                    endet; ein früher geschriebener Webkarten-Ordner wird ersetzt
  /Y                Dateibefehle gesperrt
  /Z                nur anzeigen (schließt /Y ein)
  /F3, /F4, /F6, /F7
                    öffnet nach dem Start die Suche, die Karteneinstellungen,
                    den Gebietseditor oder den Dateneditor
  --datenbank-einrichten ADRESSE
                    richtet die Plan-Datenbank postgresql://server/datenbank ein oder
                    bringt sie auf den neuen Stand (Administrator), trägt die Flächen
                    der Grundkarte ein, zeigt die Schema-Version und endet
  --in-datenbank Datei ADRESSE
                    lädt das Dokument als neuen Plan in die Datenbank und endet
  -h, --help        zeigt diese Hilfe und endet
  --version         zeigt Name und Version und endet

Statt einer Datei nehmen /B, /E, /A, /V und /W auch einen Plan der gemeinsamen
Datenbank: postgresql://server/datenbank?plan=Name (ohne Kennwort; das steht in
~/.pgpass oder einer Dienstdatei). Ein Plan als Ziel von /A wird ein neuer Plan;
/B braucht für einen Plan eine Zieldatei.

Ziele von /E (nach der Endung, groß oder klein geschrieben; eine vorhandene Datei
wird ersetzt):
  .pdf              die Seite wie gedruckt, als PDF-Datei
  .html, .htm       das Bild mit anklickbaren Gebieten; das Bild daneben als .bmp
  .geojson          die Gebiete als GeoJSON (WGS84)
  .plz.geojson      dasselbe, dazu jedes Postleitzahlgebiet mit Gebiet oder Daten
  .csv, .txt        die PLZ-Bereiche mit der Gebietsliste

/P, /B, /E, /A, /V, /W und die Datenbank-Befehle brauchen keinen Bildschirm.
Exit-Status:
  0  Erfolg; bei /A liegen alle Gebiete innerhalb der Toleranz
  1  Fehler: Datei fehlt oder ist kein vollständiges Dokument, Ziel fehlt oder hat
     eine unbekannte Endung, zu viele Angaben, Drucken oder Schreiben misslungen;
     bei /V auch eine unbekannte Variante oder nichts zu vergleichen; Datenbank
     nicht erreichbar oder nicht eingerichtet, Plan fehlt oder gibt es schon
  2  Grundkarte fehlt oder ist beschädigt, oder unbekannter Schalter
  3  nur /A: geschrieben, aber mindestens ein Gebiet liegt außerhalb der Toleranz
  4  nur /V: geschrieben, die beiden Pläne sind gleich
Jeder Fehler steht als Meldung auf der Standardfehlerausgabe.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für einen Plan aus der Datenbank braucht /B eine Zieldatei (.bmp oder .png).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Adresse einer Datenbank (postgresql://server/datenbank).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach --datenbank-einrichten folgt genau eine Adresse (postgresql://server/datenbank), hier sind es %1 Angaben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank konnte nicht eingerichtet werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank ist für Mapora eingerichtet (Schema-Version %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne Grundkarte im Programmordner kommen ihre Flächen mit dem ersten hochgeladenen Plan in die Datenbank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Postleitzahlgebiete der Grundkarte eingetragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach --in-datenbank folgen die Diagrammdatei und die Adresse des neuen Plans (postgresql://server/datenbank?plan=Name), hier sind es %1 Angaben. Ein Name mit Leerzeichen gehört in Anführungszeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Plan ist in der Datenbank: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Bereichseingabe</name>
    <message>
        <source>Nr. %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entfällt, er enthält kein PLZ-Gebiet der Karte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entfällt, seine PLZ-Gebiete gehören zu keinem Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entfällt, seine PLZ-Gebiete gehören zu %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 von %2 PLZ-Gebieten gehören zu %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keinem Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Das Land &quot;%2&quot; gibt es nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Das Gebiet Nr. %2 gibt es nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Die PLZ %2 liegt außerhalb von 0 bis 99999.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Die PLZ &quot;%2&quot; ist unbekannt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Der Bereich ist umgekehrt, die erste PLZ ist größer als die zweite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; überschneidet sich mit &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; überschneidet sich mit dem Gebiet &quot;%2&quot; (%3 bis %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zuordnungen sind plausibel, es wurden keine Überschneidungen gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde insgesamt 1 Überschneidung von zugewiesenen PLZ-Bereichen gefunden.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie diese Überschneidung jetzt automatisch korrigieren?<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden insgesamt %1 Überschneidungen von zugewiesenen PLZ-Bereichen gefunden.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie diese Überschneidungen jetzt automatisch korrigieren?<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Die Aufteilung wie auf der Karte zu sehen, bleibt dabei erhalten.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Korrektur hat diese PLZ-Bereiche geändert:</source>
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
    <name>Dateipruefung</name>
    <message>
        <source>Die Datei &quot;%1&quot; ist mit %2 MB zu groß; es können höchstens %3 MB gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist mit %2 Bytes zu groß; sie kann höchstens %3 Bytes haben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Ordner) und wird nicht gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist ein Ordner und wird nicht ersetzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei (sondern ein Gerät oder eine Pipe) und wird nicht ersetzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Speicherplatz mehr auf dem Datenträger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherkontingent des Benutzers erschöpft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Datei überschreitet die erlaubte Dateigröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei oder Ordner nicht vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Teil des Pfades ist kein Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Ziel ist ein Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Dateiname ist zu lang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler des Datenträgers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zu viele geöffnete Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht genügend Arbeitsspeicher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Datenbankbefehle</name>
    <message>
        <source>Plan-Datenbank: keine Verbindung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dokument ist nicht mehr geöffnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Plan „%1“ ist in der Datenbank gespeichert: Jede Änderung wird dort gespeichert, sobald Sie sie machen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verbindung zur Plan-Datenbank ist unterbrochen, Ihre Änderungen am Plan „%1“ sind dort noch nicht gespeichert. Sie werden gesendet, sobald die Verbindung wieder besteht. Mit „Speichern unter...“ können Sie eine Kopie als Datei sichern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan-Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Gebiete sind freigegeben: Andere Planer können sie jetzt ändern.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Datenbankverbindung</name>
    <message>
        <source>Bitte geben Sie die Verbindung zur Plan-Datenbank ein, z. B. postgresql://server/vertrieb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Verbindung zu einer Plan-Datenbank. Sie beginnt mit postgresql://, z. B. postgresql://server/vertrieb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verbindung &quot;%1&quot; ist ungültig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie kein Passwort in der Verbindung an. Mapora nimmt das Passwort aus Ihrer Passwortdatei (~/.pgpass) oder einer Dienstdatei (pg_service.conf).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verbindung (Server und Datenbank):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Beispiel postgresql://server/vertrieb. Das Passwort gehört nicht hierher: Mapora nimmt es aus Ihrer Passwortdatei (~/.pgpass, unter Windows %APPDATA%\postgresql\pgpass.conf) oder einer Dienstdatei (pg_service.conf).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Datenbearbeitung</name>
    <message>
        <source>PLZ-Daten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autokorrektur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dokumentdatei</name>
    <message>
        <source>Fehler beim Einlesen der XML-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einige Namen oder Texte des Dokuments waren zu lang und wurden gekürzt (Namen auf %1, Texte auf %2 Zeichen).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Wert wurde nicht eingelesen, weil sein Land auf dieser Karte unbekannt ist: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Werte wurden nicht eingelesen, weil ihr Land auf dieser Karte unbekannt ist (zum Beispiel &quot;%2&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Einlesen der Datei. Vorgang wurde abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Anlegen der Datei. Die Datei wurde nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei. Die Datei wurde nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VKX-Datei konnte nicht erstellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist zu groß für eine Kartendatei. Sie wurde nicht eingelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei verarbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die verknüpfte Datei &quot;%1&quot; wurde nicht gefunden. Die gespeicherten Daten bleiben erhalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen einlesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereiche einlesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei einlesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei öffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Kartendatei oder sie ist beschädigt. Sie wurde nicht geöffnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist unvollständig oder beschädigt und konnte nur zum Teil gelesen werden. Es wurde nichts ausgegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist unvollständig oder beschädigt. Es wurde nur der lesbare Teil eingelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Er wurde als neues, unbenanntes Dokument geöffnet, damit die Datei beim Speichern nicht überschrieben wird.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Ebene hat keinen Namen; sie heißt jetzt &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Einheit der Ebene &quot;%1&quot; hat keine gültige Nummer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einheit %1 der Ebene &quot;%2&quot; hat keinen Namen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Nummer %1 steht in der Ebene &quot;%2&quot; mehrfach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einheit %1 der Ebene &quot;%2&quot; verweist auf eine unbekannte Obereinheit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zuordnung &quot;%1&quot; nennt kein Gebiet des Dokuments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Gebiet %1 ist mehrfach zugeordnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zuordnung &quot;%1&quot; nennt keine Einheit der ersten Ebene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Ebenen des Dokuments sind nicht in Ordnung: %1 Angabe(n) wurden übergangen, der Rest des Dokuments ist eingelesen.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es sind weniger als zwei Varianten angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die aktuelle Variante fehlt oder ist unbekannt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Variante %1 hat keinen Namen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Name &quot;%1&quot; steht mehrfach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Varianten des Dokuments sind nicht in Ordnung und wurden übergangen; das Dokument ist mit seinem aktuellen Plan eingelesen.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; hat keine Variante &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dokumentsperre</name>
    <message>
        <source>%1 auf %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dokument wird von %1 seit %2 bearbeitet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sperre von %1 seit %2 war verwaist und wurde übernommen.</source>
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
    <name>Drucken</name>
    <message>
        <source>Das Dokument wurde nicht korrekt gedruckt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckerfehler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blatt %1 von %2, Zeile %3, Spalte %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ebenen</name>
    <message>
        <source>Ebene hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiete verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohne Zuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene aus PLZ-Bereichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheiten verschieben</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exportdatei</name>
    <message>
        <source>Fehler beim Anlegen der Datei. Der Ordner &quot;%1&quot; existiert nicht. Die Datei wurde nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Anlegen der Datei. Die Datei wurde nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei. Die Datei wurde nicht gespeichert.</source>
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
    <message>
        <source>(kein Symbol)</source>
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
    <name>GebieteBearbeiten</name>
    <message>
        <source>PLZ-Bereiche zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnungen zentrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereiche bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift der PLZ-Bereiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereich löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Gebiete zuordnen</source>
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
    <name>Gebietsbilanz</name>
    <message>
        <source>Summe</source>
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
        <source>PLZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fläche km²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einwohner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wertsumme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteil %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abweichung %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teile</source>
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
    <name>GeoJsonExport</name>
    <message>
        <source>Als GeoJSON exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Koordinaten können nicht in Längen- und Breitengrade umgerechnet werden (PROJ oder GEOS fehlt). Die Datei wurde nicht geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Grundkartenflaechen</name>
    <message>
        <source>Die Flächen der Grundkarte konnten nicht in die Datenbank geschrieben werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Koordinaten können nicht in Längen- und Breitengrade umgerechnet werden (PROJ oder GEOS fehlt).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Haltemarken</name>
    <message>
        <source>in Bearbeitung: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HtmlExport</name>
    <message>
        <source>Karte als HTML-Dokument speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet %1...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Spalte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Daten konnten nicht eingelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Daten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Datei &quot;%1&quot; wurde kein Name eines vorhandenen PLZ-Bereichs gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Datei &quot;%1&quot; wurde keine gültige Postleitzahl gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte überprüfen Sie das Trennzeichen und die gewählten Spalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Wertespalte %1 der Datei &quot;%2&quot; steht in keiner Zeile eine Zahl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte überprüfen Sie die gewählte Wertespalte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Daten einlesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist keine Spalte für die Postleitzahlen festgelegt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten übertragen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vorhanden in: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sortieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Fahnen konnten nicht eingelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen einlesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen einlesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereiche berechnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die PLZ-Bereiche konnten nicht eingelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Einlesen der PLZ-Bereiche. Bitte überprüfen Sie Ihre Datenquelle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereiche einlesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereiche einlesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verknüpfung aktualisiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Verknüpfungen aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verknüpfung löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeilen ohne gültige Postleitzahl (übersprungen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeilen mit unbekanntem Land (übersprungen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postleitzahlen ohne Land, die es nicht im Standardland, aber in einem anderen Land gibt (übersprungen, nicht verschoben; bitte eine Spalte &quot;Land&quot; angeben)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postleitzahlen ohne Gebiet auf der Karte (übernommen, aber nicht dargestellt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postleitzahlen ohne Gebiet auf der Karte (übersprungen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postleitzahlen, die die Autokorrektur auf ein Nachbargebiet verschoben hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werte, die keine Zahl sind (als 0 gezählt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeilen mit Gebieten über der höchsten Gebietsnummer (übersprungen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farben, die nicht gelesen werden konnten (Standardfarbe verwendet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zellen, deren Inhalt nicht gelesen werden konnte (als leer gelesen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Felder mit Anführungszeichen, die bis zum Ende der Datei nicht geschlossen werden (die Zeile wurde ohne Anführungszeichen gelesen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernommene Fahnen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernommene Zeilen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernommene Werte: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelesene Zeilen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Zeilen wurden so übernommen, wie sie stehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 weitere nicht aufgeführt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis des Einlesens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle &quot;%1&quot;, Spalte %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Arbeitsmappe &quot;%1&quot; hat keine Tabelle Nr. %2 (nur %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle &quot;%1&quot; der Arbeitsmappe &quot;%2&quot; enthält in den gewählten Spalten keine Daten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Steuerdatei &quot;%1&quot; konnte nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steuerdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler: Die Steuerdatei &quot;%1&quot; konnte nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steuerdatei laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben zur Bearbeitung und Aktualisierung von Fahnen </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eine Steuerdatei mit benutzerdefinierten Einstellungen ausgewählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie jetzt zu diesen Einstellungen eine passende Legende erstellen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formel ohne gültiges Ergebnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formel mit dem Fehlerwert %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formel ohne gespeichertes Ergebnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelle nicht lesbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Tabellendatei (Excel- oder OpenDocument-Arbeitsmappe).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist beschädigt oder unvollständig und kann nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist mit einem Kennwort geschützt und kann nicht gelesen werden.<byte value="xd"/>
<byte value="xd"/>
Bitte speichern Sie die Arbeitsmappe ohne Kennwort und lesen Sie sie dann erneut ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für die Datei &quot;%1&quot; reicht der Arbeitsspeicher nicht aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde keine Datei angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist ein Ordner und keine Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keine Berechtigung, die Datei &quot;%1&quot; zu lesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei (sondern ein Gerät oder eine Pipe) und kann nicht eingelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist mit %2 MB zu groß; es können höchstens %3 MB eingelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; unter %2 &quot;%3&quot; statt &quot;%4&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeilen, die einem Gebiet oder einer Einheit eine andere übergeordnete Einheit geben als eine frühere Zeile (die erste Zuordnung gilt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Importassistent</name>
    <message>
        <source>SPALTE %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ       |BEZEICHN. |FARBE     |SYMBOL    |AUSRICHT. |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GEBIET    |PLZ-VON   |PLZ-BIS   |LAND      |          |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ       |WERT      |          |          |          |</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KartenDateien</name>
    <message>
        <source>Die Straßendatei &quot;%1&quot; ist beschädigt. Es wurden %2 von %3 Straßenabschnitten und %4 von %5 Straßenschildern gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; fehlt oder kann nicht gelesen werden. Ohne sie kann die Karte nicht geladen werden; das Programm wird beendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kartendatei &quot;%1&quot; fehlt, ist leer oder kann nicht gelesen werden. Ohne sie kann die Karte nicht geladen werden; das Programm wird beendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kartendatei &quot;%1&quot; ist beschädigt. Es wurden %2 von %3 Flächen gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt &quot;%1&quot; mal die PLZ &quot;0&quot;. Sie werden nun gelöscht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einwohnerdatei &quot;%1&quot; enthält %2 unlesbare Zeilen; sie wurden übergangen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kartendatei &quot;%1&quot; fehlt, ist leer oder kann nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu viele Flächen für die Kartendatei (höchstens 32767).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Fläche %1 hat zu viele Punkte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu viele Straßenabschnitte oder Straßenschilder (höchstens 32767).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kartenbearbeitung</name>
    <message>
        <source>Die Karte konnte nicht geschrieben werden; die bisherige Kartendatei ist unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die alte Kartendatei &quot;%1&quot; kann nicht ersetzt werden; die Karte wurde nicht geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kartendatei &quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden; die Karte wurde nicht geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die neue Kartendatei kann nicht als &quot;%1&quot; gespeichert werden; die bisherige Karte ist unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Straßen konnten nicht geschrieben werden; die bisherige Straßendatei ist unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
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
    <name>Klasseneinteilung</name>
    <message>
        <source>Gleiche Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantile (gleiche Anzahl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natürliche Unterbrechungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerundete Grenzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Layer</name>
    <message>
        <source>Die Layerdatei &quot;%1&quot; wurde ausgelassen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Einlesen der Layerdatei &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layerdatei &quot;%1&quot; konnte nicht eingelesen werden. Bitte stellen Sie sicher, dass sich die Datei an der angegebenen Stelle befindet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer-Datei konnte nicht erstellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pgverbindung</name>
    <message>
        <source>Kein Speicher für die Verbindung.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Planabgleich</name>
    <message>
        <source>die Seite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Ortsnamen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Fahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Datenanzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Kartenansichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Datenquellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Varianten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Gebiet &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Ebenen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Gebiet &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einheit &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wird gerade von %2 bearbeitet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>einem anderen Planer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; wurde nicht übernommen: %2 wurde inzwischen von einem anderen Planer geändert. Sie sehen jetzt den neuen Stand; bitte wiederholen Sie die Änderung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verbindung zur Plan-Datenbank ist unterbrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; wurde inzwischen von anderen Planern überschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Planablage</name>
    <message>
        <source>&quot;%1&quot; ist keine Adresse einer Plan-Datenbank (postgresql://server/datenbank?plan=Name).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; ist ungültig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; nennt keinen Plan (…?plan=Name).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank wurde von einer neueren Programmversion eingerichtet (Version %1, dieses Programm kennt %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Verbindung zur Plan-Datenbank:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank ist nicht für Mapora eingerichtet. Ein Administrator richtet sie mit &quot;mapora --datenbank-einrichten ADRESSE&quot; ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank wurde von einer neueren Programmversion eingerichtet (Version %1). Bitte aktualisieren Sie Mapora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank ist auf einem älteren Stand (Version %1). Ein Administrator bringt sie mit &quot;mapora --datenbank-einrichten ADRESSE&quot; auf den neuen Stand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Datenbank gibt es schon einen Plan &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan angelegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Datenbank gibt es keinen Plan &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Plan ist nicht mehr in der Datenbank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Änderung %1 des Plans ist beschädigt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Planlesen</name>
    <message>
        <source>Die Adresse &quot;%1&quot; enthält ein Kennwort. Kennwörter gehören in die Datei ~/.pgpass oder in eine Dienstdatei (pg_service.conf), nie in die Adresse.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Plansitzung</name>
    <message>
        <source>In Datenbank speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet wird bearbeitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Änderung konnte nicht in der Plan-Datenbank gespeichert werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verbindung zur Plan-Datenbank ist unterbrochen. Sie können weiterarbeiten; Ihre Änderungen werden gesendet, sobald die Verbindung wieder besteht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verbindung zur Plan-Datenbank besteht wieder; Ihre Änderungen wurden gesendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline-Änderungen %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verbindung zur Plan-Datenbank besteht wieder. Andere Planer haben inzwischen dieselben Gebiete geändert: Ihre Änderungen sind als Variante &quot;%1&quot; erhalten und können verglichen werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Planstand</name>
    <message>
        <source>Die Gebiete des Plans sind in Zeile %1 nicht lesbar.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Planverlauf</name>
    <message>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kartenansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebenen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varianten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan angelegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stand %1 vom %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verbindung zur Plan-Datenbank ist unterbrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Stand %1 des Plans konnte nicht gelesen werden:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dokument ist mit keinem Plan einer Plan-Datenbank verbunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Stand %1 passt nicht zur Grundkarte dieses Programms und kann nicht als Variante geöffnet werden.</source>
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
    <message>
        <source>Textdateien (*.txt)|*.txt|CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;benen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Sie versuchen, eine Datei mit der Dateiendung &quot;vkx&quot; zu öffnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Dateien werden von Mapora selbständig angelegt und verwaltet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sie können die Datei löschen, wenn Sie die zugehörige Diagrammdatei löschen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte öffnen Sie an Stelle der vkx-Datei die zugehörige Diagrammdatei (*.vkr).</source>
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
    <name>Textexport</name>
    <message>
        <source>Daten exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Exportieren der Daten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Exportieren der Fahnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereiche exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Exportieren der PLZ-Bereiche.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postleitzahlenliste exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Exportieren der Postleitzahlenliste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergleich exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Exportieren des Vergleichs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gewonnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verloren</source>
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
    <name>Tipps</name>
    <message>
        <source>Direkthilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Fenster zeigt Ihnen zu Beginn Ihrer Arbeit nützliche Hinweise zum Gebrauch der Software an.<byte value="xd"/>
Ich empfehle Ihnen daher, jeden einzelnen Hinweis erst dann mit dem Häkchen unten links abzuwählen, wenn Sie ihn aufmerksam gelesen haben.<byte value="xd"/>
<byte value="xd"/>
Die bereits abgewählten Hinweise können Sie wieder anzeigen lassen, wenn Sie im Menü Hilfe auf den Eintrag DIREKTHILFE... klicken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigen der Direkthilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die von Zeit zu Zeit beim Arbeiten mit dem Mapora eingeblendeten Hinweise unterstützen Sie dabei, sich mit der Funktionsweise der Software vertraut zu machen.<byte value="xd"/>
<byte value="xd"/>
Sie können die Hinweise einzeln abwählen, so dass sie nicht noch einmal gezeigt werden.<byte value="xd"/>
Setzen Sie hier unten das Häkchen, damit auch die bereits ausgeblendeten Hinweise noch einmal gezeigt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertriebsassistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Vertriebsassistent führt Sie schnell zu den wichtigsten Funktionen des Programms. Sie rufen ihn entweder über das Menü VERTRIEB oder über die Schaltfläche mit dem Balkendiagramm in der Symbolleiste auf.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Weitere Unterstützung erhalten Sie in der Online-Hilfe, die Sie jederzeit über die F1-Taste aufrufen können.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen stecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platzieren Sie ihre Fahnen, indem Sie auf das gewünschte PLZ-Gebiet klicken. <byte value="xd"/>
Sie können dann Text eingeben, die Farbe auswählen und - wenn Sie es wünschen - den Umkreis um die Fahne farbig markieren.<byte value="xd"/>
<byte value="xd"/>
Um eine Fahne zu löschen, klicken Sie einfach auf die gewünschte Fahne und wählen dann die Schaltfläche &quot;Fahne löschen&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lupe verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit der Lupe können Sie in die Karte hinein- und hinauszoomen.<byte value="xd"/>
Um die Ansicht zu vergrößern, können Sie mit der linken Maustaste auf die Karte klicken oder mit der Maus einen rechteckigen Ausschnitt markieren.<byte value="xd"/>
Um die Ansicht zu verkleinern, klicken Sie einfach mit der rechten Maustaste auf die Karte.<byte value="xd"/>
Das Kartensymbol links neben der Lupe führt Sie zur Gesamtansicht der Karte zurück.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken Sie auf das Blatt Papier, um jetzt einen Text einzufügen und nach Wunsch zu formatieren.<byte value="xd"/>
<byte value="xd"/>
Nutzen Sie dabei ggf. die &quot;Zeichentabelle&quot; und eine geeignete Schriftart (z. B. &quot;Wingdings&quot;), um Ihrer Karte ein treffendes Symbol hinzuzufügen.<byte value="xd"/>
<byte value="xd"/>
Mit Doppelklick auf einen erstellten Schriftzug können Sie einen bereits eingegebenen Text erneut bearbeiten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ortsbezeichnungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten Sie die Bezeichnungen der einzelnen Postleitzahlengebiete, indem Sie mit der Maus auf das gewünschte Gebiet klicken.<byte value="xd"/>
<byte value="xd"/>
Die Liste der angezeigten Schriftzüge für die größeren Städte können Sie editieren, wenn Sie im Menü BEARBEITEN den Eintrag STÄDTENAMEN... auswählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernungsmarker setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Um die Entfernungskilometer (Luftlinie) zwischen zwei Punkten zu bestimmen können Sie den Entfernungsmarker auf eine beliebige Stelle der Karte setzten. Wenn Sie dann den Mauszeiger über die Karte bewegen, wird zusätzlich zum aktuellen PLZ-Gebiet auch die Entfernung zum Entfernungsmarker auf der Karte angezeigt.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Städtenamen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf der Karte werden Schriftzüge für größere Städte angezeigt.<byte value="xd"/>
<byte value="xd"/>
Klicken Sie auf die Schaltfläche NEUE STADT, um einen weiteren Schriftzug hinzuzufügen, füllen Sie dann die Eingabefelder aus und bestätigen Sie ihre Eingaben mit Klick auf die Schaltfläche ÜBERNEHMEN.<byte value="xd"/>
 (Für die Eingabe der PLZ können Sie auch einfach auf die Karte klicken.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiablage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellte Dokumente können als Diagrammdateien (*.vkr) oder - ähnlich wie in Microsoft Word die Dokumentvorlagen - als Gebietsvorlagen (*.vkg) abgespeichert werden.<byte value="xd"/>
<byte value="xd"/>
Die voreingestellten Speicher-Ordner für ihre Dokumente und Gebietsvorlagen können Sie unter EXTRAS - EINSTELLUNGEN - DATEIABLAGE bearbeiten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf der Karte suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie als Suchbegriff im eingeblendeten Dialog eine Postleitzahl (ggf. mit Länderkennung), einen Ort oder den Text eines auf der Karte gesteckten Fahne ein.<byte value="xd"/>
Alle Treffer werden dann auf der Karte mit dem ausgewählten Symbol angezeigt.<byte value="xd"/>
<byte value="xd"/>
Zusätzlich können Sie den ersten Treffer heranzoomen und ggf. den Entfernungsmarker zur Anzeige von Entfernungen (km) setzen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seiten-Layout-Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neben der Normal-Ansicht, die für die Bearbeitung am Bildschirm optimiert ist, zeigt die Layout-Ansicht, wie die Postleitzahlenkarte beim Ausdruck auf dem Blatt Papier erscheint.<byte value="xd"/>
<byte value="xd"/>
Sie können die Karte auf dem Papier ausrichten, die KARTENEINSTELLUNGEN (Menü BEARBEITEN) für ihren Ausdruck optimieren und ggf. einen gewünschten Kartenausschnitt heranzoomen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren und Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit der Funktion KOPIEREN übertragen Sie ein Bild (BMP) der aktuellen Ansicht in die Zwischenablage und können es so mit dem Befehl EINFÜGEN in andere Anwendungen übertragen.<byte value="xd"/>
<byte value="xd"/>
Die größten Kopien erhalten Sie, wenn Sie in die Layout-Ansicht wechseln und dort die Seitengröße (Listenfeld in der Symbolleiste) auf einen hohen Wert (z. B. 150%) einstellen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML-Dokument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit der Funktion ALS HTML-DOKUMENT SPEICHERN können Sie die Karte, so wie sie in der aktuellen Ansicht zu sehen ist, einschließlich der bei Fahnen und PLZ-Bereichen eingetragenen Verlinkungen als HTML-Dokument mit interaktiver Karte abspeichern.<byte value="xd"/>
<byte value="xd"/>
Der generierte Code sowie die parallel abgespeicherte Bild-Datei lassen sich problemlos in Ihre eigene Website integrieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit der Funktion ALS BITMAP-DATEI SPEICHERN können Sie die Karte, so wie sie in der aktuellen Ansicht zu sehen ist, als Bilddatei abspeichern. Alternativ können Sie die aktuelle Ansicht über den Befehl KOPIEREN in die Zwichenablage übertragen.<byte value="xd"/>
Die größten Bilder bzw. Kopieren erhalten Sie, wenn Sie in die Layout-Ansicht wechseln und dort die Seitengröße (Listenfeld in der Symbolleiste) auf einen hohen Wert (z. B. 150%) einstellen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer-Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit der Funktion ALS LAYER-DATEI SPEICHERN können Sie ihre individuell zusammengestellten PLZ-Bereiche als Umrisskarte mit ihren Grenzen und den Bezeichnungen der PLZ-Bereiche abspeichern.<byte value="xd"/>
<byte value="xd"/>
Anschließend können Sie diese Layer-Dateien in andere Diagramme als zusätzliche Grenzziehungen wieder einbinden (Menü: BEARBEITEN - KARTENEINSTELLUNGEN).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am einfachsten geben Sie Ihre Daten manuell ein, indem Sie auf die einzelnen Postleitzahlengebiete auf der Karte klicken. Für jeden Klick wird der Wert für das betreffende PLZ-Gebiet um 1 nach oben gesetzt.<byte value="xd"/>
<byte value="xd"/>
Um einen Wert zu korrigieren, tragen Sie den neuen Wert in das entsprechende Feld ein und wählen dann die Schaltfläche WERT ÜBERNEHMEN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farben verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie können Farben über die Farbpalette auswählen oder auch direkt als hexadezimale Zahl in das Textfeld eintragen.<byte value="xd"/>
<byte value="xd"/>
Hexadezimale Zahlen für Farben bestehen aus max. 6 Ziffern, wobei auch die Buchstaben von A-F Verwendung finden. Die Farben werden mit jeweils zwei Ziffern aus den Anteilen (R)ot, (G)rün und (B)lau zusammengesetzt. Z. B. ist Rot = FF0000 und Grün = 00FF00.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontextmenü</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über das Kontextmenü (rechte Maustaste) können Sie Ihre Daten direkt bearbeiten. Noch schneller geht es mit folgenden Tastenkombinationen:<byte value="xd"/>
&lt;STRG&gt; &lt;LINKE MAUSTASTE&gt;      +1<byte value="xd"/>
&lt;STRG&gt; &lt;RECHTE MAUSTASTE&gt;  -1<byte value="xd"/>
<byte value="xd"/>
Sofern Sie eine Fahne erstellen und im Text der Fahne eine Mail- oder Webadresse aufführen, können Sie diese direkt aus dem Kontextmenü heraus ansteuern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umkreis zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wenn Sie im Umkreis einer Fahne einen PLZ-Bereich einfärben, können Sie entweder einen neuen PLZ-Bereich mit einer neuen Farbe einzeichnen oder den Bereich, auf den sie die Fahne platziert haben, in der Größe des Umkreises erweitern.<byte value="xd"/>
<byte value="xd"/>
Die letztere Möglichkeit macht natürlich nur dann Sinn, wenn sich in der Umgebung der Fahne ein PLZ-Bereich mit einer anderen Farbe befindet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umkreis löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Um den einmal eingezeichneten Umkreis wieder zu löschen, müssen Sie einen anderen Weg einschlagen:<byte value="xd"/>
<byte value="xd"/>
Rufen Sie den Dialog PLZ-BEREICHE BEARBEITEN im Menü VERTRIEB - LÄNDER UND PLZ-BEREICHE ZUSAMMENSTELLEN auf. Dort können Sie alle neu angelegten PLZ-Bereiche nachträglich bearbeiten und auch wieder löschen.</source>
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
    <message>
        <source>außerhalb der Zonen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 1 (bis %1 km)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 2 (bis %1 km)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Varianten</name>
    <message>
        <source>Variante anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante wechseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Variantenbefehle</name>
    <message>
        <source>Die Variante „%1“ konnte nicht angelegt werden: Der Name ist leer oder vergeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Name der Variante „%1“:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Variante namens „%1“ gibt es schon. Der Name bleibt „%2“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Variante „%1“ mit ihren Gebieten gelöscht werden? Danach wird die Variante „%2“ bearbeitet. Das Löschen lässt sich rückgängig machen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante löschen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Variantenvergleich</name>
    <message>
        <source>ohne Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vergleichsbild</name>
    <message>
        <source>Ziehen verschiebt, das Mausrad zoomt beide Karten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Webkarte</name>
    <message>
        <source>Die Datei &quot;%1&quot; der Webkarte fehlt im Programmordner (%2). Die Installation ist unvollständig; die Webkarte wurde nicht geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; existiert nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Ordner. Bitte einen anderen Namen wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; ist nicht leer und enthält keine Webkarte. Er wird nicht ersetzt; bitte einen leeren oder neuen Ordner wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Webkarte konnte nicht nach &quot;%1&quot; geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wiederherstellung</name>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Wiederherstellungskopie kann nicht gelesen werden. Sie wurde beiseitegelegt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die wiederhergestellten Änderungen gehören zum Plan „%1“ der Plan-Datenbank und waren dort noch nicht gespeichert. Sie werden als eigenes Dokument geöffnet: Speichern Sie es als Datei oder mit „Datei › In Datenbank speichern unter...“ als neuen Plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiederherstellung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zweistellig</name>
    <message>
        <source>Bei dieser Aktion werden die bestehenden Zuordnungen von PLZ-Bereichen überschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist kein Land ausgewählt. Bitte wählen Sie unter &quot;Länder und PLZ-Bereiche berechnen...&quot; mindestens ein Land aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereiche berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten konvertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übertragungsfehler!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clsDokument</name>
    <message>
        <source>Anzeigeoptionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasseneinteilung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Daten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karte einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reihenfolge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autobahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Fahnen löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahne löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite einrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereich ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereich hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen zurücknehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Färben nach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webkarte einrichten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clsDokumente</name>
    <message>
        <source>Dokument%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clsGebiet</name>
    <message>
        <source>Neuer PLZ-Bereich</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clsGebiete</name>
    <message>
        <source>Achtung, das Gebiet &quot;%1;%2;%3&quot; überschneidet sich mit dem Gebiet &quot;%4&quot;

Weitere Überschneidungen anzeigen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzen neu berechnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzen einlesen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzen berechnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzen schreiben...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clsKarte</name>
    <message>
        <source>Legende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Einträge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clsKartenbearbeitung</name>
    <message>
        <source>Neues Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clsOrte</name>
    <message>
        <source>Neuer Ort</source>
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
    <name>clsText</name>
    <message>
        <source>Neuer Text</source>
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
    <message>
        <source>Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karteneinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite einrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbskala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbklassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legende aus der Steuerdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahne verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Fahne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernungsmarker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ortsbezeichnung</source>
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
        <source>Gebietsbezeichnung verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Städtenamen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legende verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maßstab verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kartenausschnitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahne bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahne löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzugsgebiete einzeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertriebsgebiete berechnen</source>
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
    <message>
        <source>Weitere Textzeilen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die angehakten Felder folgen der Bezeichnung als weitere Zeilen des Fahnentexts, in der Reihenfolge der Liste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Infos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die angehakten Felder werden mit ihrem Namen unter &quot;Weitere Infos&quot; der Fahne eingetragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebenen über den Gebieten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die angehakten Spalten enthalten den Namen der übergeordneten Einheit: die erste die Einheit des Gebiets (z. B. Bezirk), die nächste deren Einheit (z. B. Region), in der Reihenfolge der Liste. Die Überschrift der Spalte ist der Name der Ebene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Spalten mit dem Namen der übergeordneten Einheit (z. B. Bezirk, Region) haken Sie unter &quot;Ebenen über den Gebieten&quot; an.</source>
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
    <name>frmDatenbankOeffnen</name>
    <message>
        <source>Aus Datenbank öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pläne:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angelegt von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Bearbeitung von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Pläne konnten nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Pläne konnten nicht gelesen werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 am %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank enthält noch keinen Plan. Mit „Datei › In Datenbank speichern unter...“ legen Sie einen an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Plan konnte nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmDatenbankSpeichern</name>
    <message>
        <source>In Datenbank speichern unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name des Plans:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Plan wird in der Datenbank angelegt. Danach wird jede Änderung dort gespeichert, sobald Sie sie machen, und andere Planer sehen sie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Namen für den Plan ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Plan konnte nicht gespeichert werden.</source>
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
    <message>
        <source>Überlappung zum Kleben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEbenen</name>
    <message>
        <source>Ebenen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene hinzufügen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene umbenennen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit hinzufügen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschieben nach...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einen Bezirk wählen, dann Gebiete auf der Karte anklicken: Sie werden ihm zugeordnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene aus PLZ-Bereichen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legt über der obersten Ebene eine Ebene aus PLZ-Zonen oder zweistelligen PLZ-Bereichen an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheiten ausgleichen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiebt ganze Gebiete zwischen benachbarten Einheiten einer Ebene, nach Maß und Toleranz von „Gebiete ausgleichen“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Klick auf ein Gebiet der Karte nimmt es aus seiner Einheit der Ebene „%1“ (ohne Zuordnung).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Klick auf ein Gebiet der Karte ordnet es „%1“ zu (Ebene „%2“).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch keine Ebenen über den Gebieten. Mit „Ebene hinzufügen...“ legen Sie die erste an, z. B. „Bezirk“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziehen Sie Gebiete oder Einheiten auf eine Einheit der Ebene darüber, um sie ihr zuzuordnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese PLZ gehört zu keinem Gebiet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezirk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name der neuen Ebene über „%1“:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Zonen (erste Ziffer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zweistellige PLZ-Bereiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene aus PLZ-Bereichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheiten der neuen Ebene über „%1“:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Gebiet der obersten Ebene hat Postleitzahlen auf der Karte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheiten ausgleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 von %2 Einheiten innerhalb der Toleranz von ±%3 % (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein ganzes Gebiet bringt die Einheiten von „%1“ näher an ihr Mittel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet %1 „%2“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 „%2“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf der Ebene „%1“ wechseln %2 Teile die Einheit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
... und %1 weitere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danach: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Name der Ebene:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschieben nach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter welche Einheit der Ebene „%1“?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Einträge unter welche Einheit der Ebene „%2“?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dreistellige PLZ-Bereiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEinheit</name>
    <message>
        <source>Einheit bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ebene:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Farbe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Leiter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gehört zu:</source>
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
        <source>Bitte geben Sie einen Namen ein.</source>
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
    <message>
        <source>innerhalb jeder Einheit von:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(alle gemeinsam)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ wechseln nur zwischen Gebieten derselben Einheit; kein Gebiet wechselt seine Einheit</source>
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
    <message>
        <source>Ebenen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Gebiete Bezirken, Regionen und weiteren Ebenen zuordnen</source>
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
    <message>
        <source>nicht unterteilen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postleit-Zonen (1xxxx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postleit-Regionen (12xxx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postleit-Gebiete (123xx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>als neue Ebene über den Gebieten anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Gebiete bleiben, wie sie sind; die Länder oder PLZ-Bereiche werden zu Einheiten einer neuen obersten Ebene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Gebiet hat Postleitzahlen in den gewählten Ländern.</source>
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
    <message>
        <source>Ebene:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Teile der Einheit auf der Ebene darunter</source>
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
    <message>
        <source>Seite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagrammdateien (*.vkr)|*.vkr|Gebietsvorlagen (*.vkg)|*.vkg|Alle Dateien (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebietsvorlagen (*.vkg)|*.vkg|Diagrammdateien (*.vkr)|*.vkr|Alle Dateien (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layerdateien(*.vkl)|*.vkl|Alle Dateien (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vertrieb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druck&amp;vorschau...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Färben nach:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Flächen in den Farben der Gebiete oder der Einheiten einer Ebene darüber färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante a&amp;nlegen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante &amp;wechseln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante &amp;umbenennen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante &amp;löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varianten ver&amp;gleichen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – Variante „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Variante des Gebietsplans, die bearbeitet wird (Vertrieb &gt; Variante wechseln)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als &amp;Webkarte veröffentlichen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf des &amp;Plans...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus Datenban&amp;k öffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Datenbank spei&amp;chern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiete f&amp;reigeben</source>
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
    <message>
        <source>Systemsprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(gilt ab dem nächsten Programmstart)</source>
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
    <name>frmPlanverlauf</name>
    <message>
        <source>Verlauf des Plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Änderungen aller Planer am Plan „%1“, die neuesten zuerst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gebiet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Planer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Änderungen ab diesem Zeitpunkt zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Änderungen bis zu diesem Zeitpunkt (einschließlich dieser Minute) zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als Variante ö&amp;ffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Stand des Plans nach der gewählten Änderung als neue Variante des Dokuments anlegen, um ihn mit dem heutigen Plan zu vergleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verbindung zur Plan-Datenbank ist unterbrochen. Die Liste zeigt die Änderungen, die bis dahin gelesen waren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Verlauf konnte nicht gelesen werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(alle Gebiete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(alle Planer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 und %2 weitere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Änderung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Änderungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 von %2 Änderungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Stand nach Änderung %1 ist jetzt die Variante „%2“. Mit „Vertrieb › Varianten vergleichen“ sehen Sie, was sich seitdem geändert hat.</source>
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
        <source>Ränder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ränder des Druckers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Ränder, die der Drucker nicht bedrucken kann</source>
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
        <source>Die Seite hat jetzt eine andere Größe.

Sollen Karten, Texte, Legenden und Maßstäbe im gleichen Verhältnis an die neue Seite angepasst werden?</source>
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
    <message>
        <source>(kein Symbol)</source>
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
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmVarianteAnlegen</name>
    <message>
        <source>Variante anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name der neuen Variante:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopie der aktuellen Variante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;leer (ohne Gebiete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Namen ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Variante dieses Namens gibt es schon.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmVariantenvergleich</name>
    <message>
        <source>PLZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einwohner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wertsumme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fläche km²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohne Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varianten vergleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vorher:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Plan vor der Neuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nachher:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Plan nach der Neuordnung: eine Variante, der zuletzt gespeicherte Stand oder der Plan einer anderen Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ebene:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Toleranzband</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je Gebiet vorher → nachher und die Differenz; aufklappen zeigt die gewonnenen und verlorenen PLZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bericht speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Bericht der Neuordnung als PDF- oder CSV-Datei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante ü&amp;bernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die aktuelle Variante erhält den Plan der Variante „Nachher“ (rückgängig zu machen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan zum Vergleich öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapora-Dokumente (*.vkr)|*.vkr|Alle Dateien (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dokument wurde noch nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ gehört zu einer anderen Grundkarte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zuletzt gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (aktuell)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuletzt gespeicherter Stand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan aus Datei...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (vorher %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (neu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (entfällt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>–</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>− %1 an %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 PLZ wechseln das Gebiet, mit einem Wert von %2 und %3 Einwohnern. Im Toleranzband (±%4 % %5): vorher %6 von %7 Gebieten, nachher %8 von %9.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bericht der Neuordnung speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Datei (*.pdf)|*.pdf|CSV-Datei (*.csv)|*.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Bericht wird als PDF-Datei (.pdf) oder CSV-Datei (.csv) gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anderer Plan aus Datei...</source>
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
    <message>
        <source>Karten für andere Länder erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellen Sie Postleitzahlenkarten für verschiedene europäische Länder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie die Länder aus, für die Sie eine Postleitzahlenkarte erstellen möchten.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Bereiche berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterteilen Sie die Postleitzahlenkarte in einzelne PLZ-Bereiche auf der Grundlage der ersten 1-3 Ziffern der Postleitzahl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnen Sie auf der Grundlage der ersten 1-3 Ziffern der Postleitzahl zusammenhängende PLZ-Bereiche.
Eine Gliederung nach den ersten beiden Ziffern (Postleit-Regionen) kann nützlich sein, wenn Sie auf der Karte PLZ-Daten abbilden und übersichtlich zusammenfassen möchten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertriebsgebiete zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellen Sie Postleitzahlenkarten mit Ihren eigenen Vertriebsgebieten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellen Sie ihre eigene Vertriebskarte, indem Sie ihre Vertriebsgebiete individuell zuordnen.
Sie können für jedes Vertriebsgebiet eine andere Farbe wählen, dass Gebiet benennen und die zugehörigen PLZ-Gebiete mit Texteingabe oder per Maus festlegen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ-Daten auswerten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellen Sie eine Verteilungskarte für Ihre Kunden und analysieren Sie diese.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellen Sie ein Mapora, dass Ihnen zeigt, in welchen PLZ-Gebieten Sie die meisten Kunden oder die größten Umsätze haben.
Eine gute Übersicht (s. Abbildung) bekommen Sie, wenn Sie Ihre Daten zusammengefasst nach den Postleit-Regionen anzeigen lassen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahnen auf der Karte platzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markieren Sie wichtige PLZ-Gebiete mit Fahnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stecken Sie (mit der Maus) auf der Karte Fahnen in verschiedenen Farben und beschriften Sie diese.
Sie können dabei auch einen Umkreis um die Fahne in der gewünschten Größe einzeichnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout der Karte gestalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestimmen Sie die Details, die auf der Karte angezeigt werden sollen (z. B. Städte, Straßen, Maßstab, Legende)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passen Sie das Aussehen der Karte an ihre aktuellen Vorstellungen an.
Sie können Schriftzüge ein- und ausblenden, eine Legende oder einen Entfernungsmaßstab einblenden und bestimmen, wie und mit welchen Farben ihre PLZ-Daten auf der Karte angezeigt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karten-Layer hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fügen Sie Ihrer Karte weitere Grenzlinien und deren Bezeichnungen hinzu (z. B. die Postleitzonen oder die Bundesländer).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Um eigene Layer-Dateien zu erstellen, müssen Sie zunächst Ihre PLZ-Bereiche wie gewünscht zusammenstellen (Menü Vertrieb) und diese dann als Layer-Datei abspeichern (Menü Datei).</source>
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
    <name>frmWebkarte</name>
    <message>
        <source>Als Webkarte veröffentlichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Webkarte ist ein Ordner, der ohne Internet im Browser läuft: index.html öffnen oder den Ordner auf einen Webserver legen. Ohne weitere Auswahl zeigt sie nur, welche Postleitzahl zu welchem Gebiet gehört.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Titel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Durchsuchen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ordner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebenen über den Gebieten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dokument hat keine Ebenen über den Gebieten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Außerdem veröffentlichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Werte je Postleitzahl und Gebiet, mit den Farbklassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anzahl der Datensätze je Postleitzahl und Gebiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kontakt der Gebiete (Notiz nach &quot;#&quot; und Link) und Leiter der Einheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fahnen mit ihren Texten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veröffentlichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordner der Webkarte wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte den Ordner angeben, in den die Webkarte geschrieben wird.</source>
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
