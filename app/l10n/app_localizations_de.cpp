// Transcribed mechanically from the translation tables; a change to a key changes all six languages.

#include "l10n/app_localizations_languages.h"

AppLocalizationsDe::AppLocalizationsDe(QString localeName)
    : AppLocalizations(std::move(localeName)) {}

QString AppLocalizationsDe::attentionFilter(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 braucht Aufmerksamkeit");
    return QString::number(count) + QStringLiteral(" brauchen Aufmerksamkeit");
}

QString AppLocalizationsDe::attentionFilterTooltip() const {
    return QStringLiteral("Nur die Zeilen zeigen, die Aufmerksamkeit brauchen");
}

QString AppLocalizationsDe::backupFolder() const {
    return QStringLiteral("Sicherungsordner");
}

QString AppLocalizationsDe::badgeRaw() const {
    return QStringLiteral("RAW");
}

QString AppLocalizationsDe::brandSubtitle() const {
    return QStringLiteral("Desktop · Auswahl übernehmen");
}

QString AppLocalizationsDe::cancel() const {
    return QStringLiteral("Abbrechen");
}

QString AppLocalizationsDe::cardFileChanged() const {
    return QStringLiteral("die Kartendatei hat sich während des Kopierens geändert");
}

QString AppLocalizationsDe::cardReadsDiffer() const {
    return QStringLiteral("die Karte lieferte beim zweimaligen Lesen verschiedene Daten – die Karte oder ihr Lesegerät ist möglicherweise fehlerhaft");
}

QString AppLocalizationsDe::cardRemoved() const {
    return QStringLiteral("Die Karte wurde entnommen");
}

QString AppLocalizationsDe::checkAgain() const {
    return QStringLiteral("Erneut prüfen");
}

QString AppLocalizationsDe::checkImageDataDiffers() const {
    return QStringLiteral("seine Bilddaten weichen von denen der Kartendatei ab");
}

QString AppLocalizationsDe::checkIncomplete() const {
    return QStringLiteral("die Datei ist unvollständig");
}

QString AppLocalizationsDe::checkMetadataDiffers() const {
    return QStringLiteral("die zurückgelesenen Sterne und Bemerkung sind nicht die geschriebenen");
}

QString AppLocalizationsDe::backupSidecarTaken(const QString &name) const {
    return QStringLiteral("im Sicherungsordner liegt schon eine andere ") + name;
}

QString AppLocalizationsDe::checkMetadataUnreadable(const QString &reason) const {
    return QStringLiteral("Sterne und Bemerkung lassen sich nicht zurücklesen (") + reason + u')';
}

QString AppLocalizationsDe::choose() const {
    return QStringLiteral("Wählen");
}

QString AppLocalizationsDe::chooseBackupPlaceholder() const {
    return QStringLiteral("Optional: eine zweite Kopie jedes Fotos …");
}

QString AppLocalizationsDe::chooseCardPlaceholder() const {
    return QStringLiteral("Karte oder Ordner wählen …");
}

QString AppLocalizationsDe::chooseTargetPlaceholder() const {
    return QStringLiteral("Zielordner wählen …");
}

QString AppLocalizationsDe::clear() const {
    return QStringLiteral("Leeren");
}

QString AppLocalizationsDe::clearBackupFolder() const {
    return QStringLiteral("Kein Sicherungsordner");
}

QString AppLocalizationsDe::clearListMessage() const {
    return QStringLiteral("In der aktuellen Auswahlliste sind Bemerkungen korrigiert. Wenn du die Liste "
                          "leerst, sind auch diese Korrekturen weg (Widerrufen holt sie zurück).");
}

QString AppLocalizationsDe::clearListTitle() const {
    return QStringLiteral("Liste leeren?");
}

QString AppLocalizationsDe::columnAuthor() const {
    return QStringLiteral("Autor");
}

QString AppLocalizationsDe::columnCaptured() const {
    return QStringLiteral("Aufnahme");
}

QString AppLocalizationsDe::columnComment() const {
    return QStringLiteral("Bemerkung");
}

QString AppLocalizationsDe::columnFile() const {
    return QStringLiteral("Datei");
}

QString AppLocalizationsDe::columnStars() const {
    return QStringLiteral("Sterne");
}

QString AppLocalizationsDe::copyingFiles(qint64 done, qint64 total) const {
    if (usesOneForm(total))
        return QString::number(done) + QStringLiteral(" von ") + QString::number(total) +
               QStringLiteral(" Datei");
    return QString::number(done) + QStringLiteral(" von ") + QString::number(total) +
           QStringLiteral(" Dateien");
}

QString AppLocalizationsDe::copyingProgress(const QString &percent) const {
    return QStringLiteral("Kopiere … ") + percent;
}

QString AppLocalizationsDe::copyModeAuto() const {
    return QStringLiteral("Auto (Prio RAW)");
}

QString AppLocalizationsDe::copyModeAutoHint() const {
    return QStringLiteral("RAW, wenn vorhanden – sonst JPG");
}

QString AppLocalizationsDe::copyModeBoth() const {
    return QStringLiteral("RAW + JPG");
}

QString AppLocalizationsDe::copyModeBothHint() const {
    return QStringLiteral("RAW und JPG desselben Fotos");
}

QString AppLocalizationsDe::copyModeImageOnly() const {
    return QStringLiteral("Nur JPG");
}

QString AppLocalizationsDe::copyModeImageOnlyHint() const {
    return QStringLiteral("Nur JPG bzw. HEIF");
}

QString AppLocalizationsDe::copyModeRawOnly() const {
    return QStringLiteral("Nur RAW");
}

QString AppLocalizationsDe::copyModeRawOnlyHint() const {
    return QStringLiteral("Nur die RAW-Datei jedes Fotos");
}

QString AppLocalizationsDe::copyModeTitle() const {
    return QStringLiteral("Kopiermodus");
}

QString AppLocalizationsDe::copySpeed(const QString &value) const {
    return value + QStringLiteral(" MB/s");
}

QString AppLocalizationsDe::copyReadBackDiffers() const {
    return QStringLiteral("Die von der Festplatte zurückgelesene Kopie weicht vom Geschriebenen ab – das Laufwerk oder seine Verbindung ist möglicherweise fehlerhaft");
}

QString AppLocalizationsDe::editComment() const {
    return QStringLiteral("Bemerkung bearbeiten");
}

QString AppLocalizationsDe::editCommentTooltip() const {
    return QStringLiteral("Doppelklick auf eine Bemerkung, um sie zu korrigieren");
}

QString AppLocalizationsDe::ejectWhenDone() const {
    return QStringLiteral("Karte danach auswerfen");
}

QString AppLocalizationsDe::emptyFormats() const {
    return QStringLiteral("TXT, CSV oder JSON aus Corvella");
}

QString AppLocalizationsDe::emptyHint() const {
    return QStringLiteral("Liste hierher ziehen oder klicken, um sie zu öffnen.");
}

QString AppLocalizationsDe::emptyTitle() const {
    return QStringLiteral("Noch keine Auswahlliste geladen");
}

QString AppLocalizationsDe::entryCount(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 Eintrag");
    return QString::number(count) + QStringLiteral(" Einträge");
}

QString AppLocalizationsDe::errorDropNotAList() const {
    return QStringLiteral("Nur Auswahllisten (TXT, CSV, JSON) lassen sich hineinziehen.");
}

QString AppLocalizationsDe::errorListTooLarge(const QString &size) const {
    return QStringLiteral("Die Datei ist für eine Auswahlliste zu groß (") + size + QStringLiteral(").");
}

QString AppLocalizationsDe::errorListUnreadable(const QString &error) const {
    return QStringLiteral("Die Liste lässt sich nicht lesen (") + error + QStringLiteral(").");
}

QString AppLocalizationsDe::errorNoRowsRecognized() const {
    return QStringLiteral("Keine Zeilen erkannt – das ist keine Auswahlliste von Corvella.");
}

QString AppLocalizationsDe::errorNotAFile() const {
    return QStringLiteral(
        "Das ist ein Ordner, ein Gerät oder eine Pipe, keine Datei – es lässt sich nicht als Liste lesen.");
}

QString AppLocalizationsDe::errorNotASelectionList() const {
    return QStringLiteral("Die JSON-Datei ist keine Auswahlliste von Corvella.");
}

QString AppLocalizationsDe::exifToolExitCode(qint64 code) const {
    return QStringLiteral("Fehlercode ") + QString::number(code);
}

QString AppLocalizationsDe::exifToolMissing() const {
    return QStringLiteral("ExifTool fehlt – Sterne und Bemerkung werden nicht geschrieben.");
}

QString AppLocalizationsDe::exifToolReady(const QString &version) const {
    return QStringLiteral("ExifTool ") + version + QStringLiteral(" bereit");
}

QString AppLocalizationsDe::exifToolRefusedCharacter(const QString &character) const {
    return QStringLiteral("kann «") + character + QStringLiteral("» im Dateinamen nicht verarbeiten");
}

QString AppLocalizationsDe::exifToolRefusedLineBreak() const {
    return QStringLiteral("kann keinen Zeilenumbruch im Dateinamen verarbeiten");
}

QString AppLocalizationsDe::exifToolSearching() const {
    return QStringLiteral("ExifTool wird gesucht …");
}

QString AppLocalizationsDe::exifToolStoppedBySignal(qint64 signal) const {
    return QStringLiteral("durch Signal ") + QString::number(signal) + QStringLiteral(" beendet");
}

QString AppLocalizationsDe::exifToolTimedOut(qint64 seconds) const {
    return QStringLiteral("keine Antwort nach ") + QString::number(seconds) + QStringLiteral(" s");
}

QString AppLocalizationsDe::formatNotWritable() const {
    return QStringLiteral("ExifTool kann dieses Dateiformat nicht schreiben, die Kopie ist daher die unveränderte Kartendatei; XMP-Begleitdateien tragen Sterne und Bemerkung für solche Dateien");
}

QString AppLocalizationsDe::importButton() const {
    return QStringLiteral("Importieren");
}

QString AppLocalizationsDe::keepCopying() const {
    return QStringLiteral("Weiter kopieren");
}

QString AppLocalizationsDe::listFormatText() const {
    return QStringLiteral("Textliste");
}

QString AppLocalizationsDe::listTitle() const {
    return QStringLiteral("Auswahlliste");
}

QString AppLocalizationsDe::listTypeLabel() const {
    return QStringLiteral("Auswahllisten");
}

QString AppLocalizationsDe::logBackupIsSource() const {
    return QStringLiteral("Der Sicherungsordner ist die Speicherkarte selbst oder liegt darauf. Bitte einen Sicherungsordner ausserhalb der Karte wählen – nichts kopiert.");
}

QString AppLocalizationsDe::logBackupOverlapsTarget() const {
    return QStringLiteral("Der Sicherungsordner muss ein eigener Ordner sein: nicht der Zielordner, nicht darin und nicht darüber. Bitte einen anderen Sicherungsordner wählen – nichts kopiert.");
}

QString AppLocalizationsDe::logBackupSameDrive() const {
    return QStringLiteral("Der Sicherungsordner liegt auf demselben Laufwerk wie der Zielordner: Die zweite Kopie schützt nicht vor dem Verlust dieses Laufwerks.");
}

QString AppLocalizationsDe::logCancelledDuringSearch() const {
    return QStringLiteral("Abgebrochen – noch nichts kopiert.");
}

QString AppLocalizationsDe::logBackupBusy(const QString &folder) const {
    return QStringLiteral("In den Sicherungsordner schreibt gerade ein anderer Import: ") + folder + QStringLiteral(" – bitte warten, bis er fertig ist, oder einen anderen Ordner wählen. Nichts kopiert.");
}

QString AppLocalizationsDe::logBackupFailed(const QString &file, const QString &reason) const {
    return file + QStringLiteral(": nur in den Zielordner kopiert – ") + reason;
}

QString AppLocalizationsDe::logBackupLost(const QString &folder) const {
    return QStringLiteral("Der Sicherungsordner ist weg oder wurde ersetzt: ") + folder + QStringLiteral(" – keine weiteren Sicherungskopien; das Kopieren in den Zielordner geht weiter.");
}

QString AppLocalizationsDe::logBackupNotEnoughSpace(const QString &needed, const QString &available) const {
    return QStringLiteral("Zu wenig Platz im Sicherungsordner: ") + needed + QStringLiteral(" nötig (mit Reserve), ") + available + QStringLiteral(" frei – nichts kopiert.");
}

QString AppLocalizationsDe::logBackupNotWritable(const QString &folder) const {
    return QStringLiteral("In den Sicherungsordner kann nicht geschrieben werden: ") + folder + QStringLiteral(" – bitte Zugriffsrechte prüfen oder einen anderen Ordner wählen.");
}

QString AppLocalizationsDe::logBackupPlan(const QString &folder) const {
    return QStringLiteral("Eine zweite Kopie von jeder in den Sicherungsordner ") + folder + QStringLiteral(", aus der Kopie im Zielordner gemacht und zurückgelesen");
}

QString AppLocalizationsDe::logBackupReplaced(const QString &name) const {
    return QStringLiteral("Frühere Kopie im Sicherungsordner ersetzt: ") + name;
}

QString AppLocalizationsDe::logBackupSavedAs(const QString &name, const QString &savedAs) const {
    return QStringLiteral("Im Sicherungsordner liegt schon eine andere Datei ") + name + QStringLiteral(" – Sicherungskopie gespeichert als ") + savedAs;
}

QString AppLocalizationsDe::logBackupUnreachable(const QString &folder) const {
    return QStringLiteral("Sicherungsordner nicht erreichbar: ") + folder + QStringLiteral(" – ist das Laufwerk angeschlossen?");
}

QString AppLocalizationsDe::logBackupVerified(qint64 count) const {
    return usesOneForm(count) ? QStringLiteral("1 Sicherungskopie geprüft: von ihrem Laufwerk zurückgelesen, sie stimmt mit der Kopie im Zielordner überein")
                              : QString::number(count) + QStringLiteral(" Sicherungskopien geprüft: von ihrem Laufwerk zurückgelesen, sie stimmen mit den Kopien im Zielordner überein");
}

QString AppLocalizationsDe::logCancelledFinished(const QString &summary) const {
    return QStringLiteral("Abgebrochen: ") + summary + QStringLiteral(".");
}

QString AppLocalizationsDe::logCardEmpty() const {
    return QStringLiteral("Auf der Karte wurden keine Dateien gefunden.");
}

QString AppLocalizationsDe::logCardEjected(const QString &label) const {
    return label + QStringLiteral(" kann entnommen werden");
}

QString AppLocalizationsDe::logCardInserted(const QString &label, const QString &folder) const {
    return QStringLiteral("Speicherkarte eingesteckt: ") + label + QStringLiteral(" unter ") + folder;
}

QString AppLocalizationsDe::logCardNotFound(const QString &folder) const {
    return QStringLiteral("Speicherkarte nicht gefunden: ") + folder;
}

QString AppLocalizationsDe::logCardReadRetry() const {
    return QStringLiteral("die Kopie stimmt nicht mit der Kartendatei überein – sie wird noch einmal von der Karte kopiert");
}

QString AppLocalizationsDe::logChainMissing() const {
    return QStringLiteral("Der Beleg hat keine Kettendatei: Seine Generationen lassen sich nicht auf Änderungen prüfen.");
}

QString AppLocalizationsDe::logCardRemoved(const QString &label) const {
    return QStringLiteral("Die Speicherkarte ") + label + QStringLiteral(" wurde entnommen");
}

QString AppLocalizationsDe::logChainUnreadable(const QString &reason) const {
    return QStringLiteral("Die Kettendatei des Belegs ist nicht lesbar (") + reason + QStringLiteral("): Seine Generationen lassen sich nicht auf Änderungen prüfen.");
}

QString AppLocalizationsDe::logChooseCardFirst() const {
    return QStringLiteral("Bitte zuerst die Speicherkarte wählen.");
}

QString AppLocalizationsDe::logChooseTargetFirst() const {
    return QStringLiteral("Bitte zuerst den Zielordner wählen.");
}

QString AppLocalizationsDe::logCopyReadBackRetry() const {
    return QStringLiteral("die von der Festplatte zurückgelesene Kopie weicht vom Geschriebenen ab – sie wird noch einmal von der Karte kopiert");
}

QString AppLocalizationsDe::logDryRunSpaceUnknown() const {
    return QStringLiteral("Der freie Speicher ließ sich nicht ermitteln; der Import würde ihn nicht prüfen.");
}

QString AppLocalizationsDe::logCommentChanged(const QString &file) const {
    return QStringLiteral("Bemerkung geändert: ") + file;
}

QString AppLocalizationsDe::logCommentChangedWithSiblings(const QString &file, qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Bemerkung geändert: ") + file + QStringLiteral(" (und 1 gleichnamige Datei)");
    return QStringLiteral("Bemerkung geändert: ") + file + QStringLiteral(" (und ") + QString::number(count) +
           QStringLiteral(" gleichnamige Dateien)");
}

QString AppLocalizationsDe::logCopiesVerified(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 Kopie geprüft: von der Festplatte zurückgelesen, sie stimmt mit dem Geschriebenen überein");
    return QString::number(count) + QStringLiteral(" Kopien geprüft: von der Festplatte zurückgelesen, sie stimmen mit dem Geschriebenen überein");
}

QString AppLocalizationsDe::logCopyNotKept(const QString &reason) const {
    return QStringLiteral("Die Kopie von ExifTool wird verworfen: ") + reason;
}

QString AppLocalizationsDe::logCopyPlan(qint64 count, const QString &size, const QString &folder) const {
    if (usesOneForm(count))
        return QStringLiteral("1 Datei (") + size + QStringLiteral(") nach ") + folder;
    return QString::number(count) + QStringLiteral(" Dateien (") + size + QStringLiteral(") nach ") + folder;
}

QString AppLocalizationsDe::logDryRunCopy(const QString &card, const QString &copy) const {
    return card + QStringLiteral(" → ") + copy;
}

QString AppLocalizationsDe::logDryRunCreatesTarget(const QString &folder) const {
    return QStringLiteral("Der Zielordner existiert noch nicht; der Import würde ihn anlegen: ") + folder;
}

QString AppLocalizationsDe::logDryRunFinished(qint64 count, const QString &size,
                                              const QString &folder) const {
    if (usesOneForm(count))
        return QStringLiteral("Probelauf: 1 Datei (") + size + QStringLiteral(") würde nach ") + folder +
               QStringLiteral(" kopiert – nichts wurde geschrieben.");
    return QStringLiteral("Probelauf: ") + QString::number(count) + QStringLiteral(" Dateien (") + size +
           QStringLiteral(") würden nach ") + folder + QStringLiteral(" kopiert – nichts wurde geschrieben.");
}

QString AppLocalizationsDe::logDryRunHeader(const QString &time) const {
    return QStringLiteral("--- Probelauf ") + time + QStringLiteral(" ---");
}

QString AppLocalizationsDe::logDryRunNameTaken(const QString &name) const {
    return name +
           QStringLiteral(" liegt schon im Zielordner: eine frühere Kopie dieses Fotos würde ersetzt, jede "
                          "andere Datei bliebe und die Kopie bekäme eine Nummer");
}

QString AppLocalizationsDe::logDryRunSpace(const QString &needed, const QString &available) const {
    return QStringLiteral("Freier Speicher: ") + available + QStringLiteral(", benötigt ") + needed +
           QStringLiteral(" (mit Reserve)");
}

QString AppLocalizationsDe::logEjectFailed(const QString &label, const QString &reason) const {
    return label + QStringLiteral(" konnte nicht ausgeworfen werden: ") + reason;
}

QString AppLocalizationsDe::logExifToolError(const QString &reason) const {
    return QStringLiteral("ExifTool: ") + reason;
}

QString AppLocalizationsDe::logExifToolFailed(const QString &reason) const {
    return QStringLiteral("ExifTool: ") + reason + QStringLiteral(" – Datei ohne Metadaten kopiert");
}

QString AppLocalizationsDe::logExifToolFound(const QString &version) const {
    return QStringLiteral("ExifTool ") + version + QStringLiteral(" gefunden");
}

QString AppLocalizationsDe::logExifToolMissing() const {
    return QStringLiteral("ExifTool nicht gefunden – Dateien werden ohne Sterne und Bemerkung kopiert.");
}

QString AppLocalizationsDe::logFileDiffers(const QString &path) const {
    return path + QStringLiteral(": weicht vom Beleg ab");
}

QString AppLocalizationsDe::logFileMissing(const QString &path) const {
    return path + QStringLiteral(": fehlt");
}

QString AppLocalizationsDe::logFileUnlisted(const QString &path) const {
    return path + QStringLiteral(": nicht im Beleg");
}

QString AppLocalizationsDe::logFileUnreadable(const QString &path, const QString &reason) const {
    return path + QStringLiteral(": nicht lesbar (") + reason + u')';
}

QString AppLocalizationsDe::logFileVerified(const QString &path) const {
    return path + QStringLiteral(": geprüft, unverändert");
}

QString AppLocalizationsDe::logFilesFound(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 Datei gefunden.");
    return QString::number(count) + QStringLiteral(" Dateien gefunden.");
}

QString AppLocalizationsDe::logFinished(const QString &summary) const {
    return QStringLiteral("Fertig: ") + summary + QStringLiteral(".");
}

QString AppLocalizationsDe::logGenerationAltered(const QString &name) const {
    return QStringLiteral("Die Generation ") + name + QStringLiteral(" des Belegs wurde nach dem Schreiben verändert.");
}

QString AppLocalizationsDe::logGenerationMissing(const QString &name) const {
    return QStringLiteral("Die in der Kette des Belegs genannte Generation ") + name + QStringLiteral(" fehlt.");
}

QString AppLocalizationsDe::logGenerationNotInChain(const QString &name) const {
    return QStringLiteral("Die Generation ") + name + QStringLiteral(" steht nicht in der Kette des Belegs.");
}

QString AppLocalizationsDe::logGenerationUnreadable(const QString &name) const {
    return QStringLiteral("Die Generation ") + name + QStringLiteral(" des Belegs ist nicht lesbar.");
}

QString AppLocalizationsDe::logImportHeader(const QString &time) const {
    return QStringLiteral("--- Import ") + time + QStringLiteral(" ---");
}

QString AppLocalizationsDe::logListCleared() const {
    return QStringLiteral("Auswahlliste geleert.");
}

QString AppLocalizationsDe::logListKept() const {
    return QStringLiteral("Neue Liste nicht geladen – die korrigierten Bemerkungen bleiben.");
}

QString AppLocalizationsDe::logLoaded(const QString &file, const QString &format) const {
    return QStringLiteral("Geladen: ") + file + QStringLiteral(" (") + format + QStringLiteral(")");
}

QString AppLocalizationsDe::logNewerListFormat() const {
    return QStringLiteral("Die Liste stammt aus einer neueren Version von Corvella. Falls etwas fehlt, "
                          "Corvella Desktop aktualisieren.");
}

QString AppLocalizationsDe::logNoList() const {
    return QStringLiteral("Keine Auswahlliste geladen.");
}

QString AppLocalizationsDe::logNameAdjusted(const QString &name, const QString &savedAs) const {
    return QStringLiteral("Das Dateisystem des Ziels erlaubt einige Zeichen von ") + name +
           QStringLiteral(" nicht – gespeichert als ") + savedAs;
}

QString AppLocalizationsDe::logNoFileTimes(const QString &folder) const {
    return QStringLiteral("Das Dateisystem von ") + folder +
           QStringLiteral(" speichert keine Dateizeiten: frühere Kopien werden an Aufnahmezeit und Größe erkannt");
}

QString AppLocalizationsDe::logNoReceipt(const QString &folder) const {
    return QStringLiteral("Kein Beleg in ") + folder + QStringLiteral(": Es gibt keinen Ordner ascmhl mit Hashlisten.");
}

QString AppLocalizationsDe::logNotEnoughSpace(const QString &needed, const QString &available) const {
    return QStringLiteral("Zu wenig Platz im Zielordner: ") + needed +
           QStringLiteral(" nötig (mit Reserve), ") + available + QStringLiteral(" frei – nichts kopiert.");
}

QString AppLocalizationsDe::logPhotoTimesRead(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Aufnahmezeit aus 1 Foto gelesen, um gleichnamige Dateien zu unterscheiden.");
    return QStringLiteral("Aufnahmezeiten aus ") + QString::number(count) +
           QStringLiteral(" Fotos gelesen, um gleichnamige Dateien zu unterscheiden.");
}

QString AppLocalizationsDe::logNothingToCopy() const {
    return QStringLiteral("Keine passenden Dateien – nichts kopiert.");
}

QString AppLocalizationsDe::logReady() const {
    return QStringLiteral("Bereit. Auswahlliste öffnen oder ins Fenster ziehen.");
}

QString AppLocalizationsDe::logReceiptFailed(const QString &reason) const {
    return QStringLiteral("Kein Beleg geschrieben: ") + reason;
}

QString AppLocalizationsDe::logReceiptWritten(const QString &path) const {
    return QStringLiteral("Beleg geschrieben: ") + path;
}

QString AppLocalizationsDe::logRedone(const QString &action) const {
    return QStringLiteral("Wiederholt: ") + action;
}

QString AppLocalizationsDe::logRemovedFile(const QString &file) const {
    return QStringLiteral("Entfernt: ") + file;
}

QString AppLocalizationsDe::logRemovedRows(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Entfernt: 1 Zeile");
    return QStringLiteral("Entfernt: ") + QString::number(count) + QStringLiteral(" Zeilen");
}

QString AppLocalizationsDe::logRenamed(const QString &name) const {
    return QStringLiteral("Name schon vergeben – gespeichert als ") + name;
}

QString AppLocalizationsDe::logRenamedForeign(const QString &name, const QString &savedAs) const {
    return QStringLiteral("Im Zielordner liegt schon eine andere Datei ") + name +
           QStringLiteral(" – gespeichert als ") + savedAs;
}

QString AppLocalizationsDe::logReplaced(const QString &name) const {
    return QStringLiteral("Frühere Kopie ersetzt: ") + name;
}

QString AppLocalizationsDe::logRowsMerged(const QString &file, const QString &rows) const {
    return file + QStringLiteral(": Die Zeilen ") + rows +
           QStringLiteral(" nennen dasselbe Foto mit verschiedenen Sternen oder Bemerkungen – seine eine Kopie erhält die meisten Sterne und jede Bemerkung");
}

QString AppLocalizationsDe::logRowsRecognized(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 Zeile erkannt.");
    return QString::number(count) + QStringLiteral(" Zeilen erkannt.");
}

QString AppLocalizationsDe::logSearchingCard() const {
    return QStringLiteral("Durchsuche die Karte …");
}

QString AppLocalizationsDe::logSearchingCardRecursive() const {
    return QStringLiteral("Durchsuche die Karte samt Unterordnern …");
}

QString AppLocalizationsDe::logRowsRepeated(const QString &file, const QString &rows) const {
    return file + QStringLiteral(": Die Zeilen ") + rows +
           QStringLiteral(" nennen dasselbe Foto mit denselben Sternen und derselben Bemerkung – eine Kopie dient allen");
}

QString AppLocalizationsDe::logSearchingSubfolders(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Oben nichts gefunden, aber 1 Unterordner – durchsuche ihn mit.");
    return QStringLiteral("Oben nichts gefunden, aber ") + QString::number(count) +
           QStringLiteral(" Unterordner – durchsuche sie mit.");
}

QString AppLocalizationsDe::logSidecarFailed(const QString &reason) const {
    return QStringLiteral("XMP-Begleitdatei nicht geschrieben: ") + reason;
}

QString AppLocalizationsDe::logSidecarKept(const QString &name) const {
    return QStringLiteral("Im Zielordner liegt schon eine andere ") + name +
           QStringLiteral(" – nicht verändert, keine XMP-Begleitdatei geschrieben");
}

QString AppLocalizationsDe::logSkippedSourceFolder(const QString &file) const {
    return file +
           QStringLiteral(": liegt schon im Zielordner – übersprungen, das Original bleibt unberührt.");
}

QString AppLocalizationsDe::logSourceInBackup() const {
    return QStringLiteral("Die Speicherkarte liegt im Sicherungsordner. Bitte einen anderen Sicherungsordner wählen – nichts kopiert.");
}

QString AppLocalizationsDe::logSourceInTarget() const {
    return QStringLiteral(
        "Die Speicherkarte liegt im Zielordner. Bitte einen anderen Zielordner wählen – nichts kopiert.");
}

QString AppLocalizationsDe::logTargetIsSource() const {
    return QStringLiteral("Der Zielordner ist die Speicherkarte selbst oder liegt darauf. Bitte einen "
                          "Zielordner ausserhalb der Karte wählen – nichts kopiert.");
}

QString AppLocalizationsDe::logTargetBusy(const QString &folder) const {
    return QStringLiteral("In den Zielordner schreibt gerade ein anderer Import: ") + folder +
           QStringLiteral(
               " – bitte warten, bis er fertig ist, oder einen anderen Ordner wählen. Nichts kopiert.");
}
QString AppLocalizationsDe::logTargetLost(const QString &folder) const {
    return QStringLiteral("Der Zielordner ist während des Imports verschwunden: ") + folder +
           QStringLiteral(" – wurde das Laufwerk getrennt oder der Ordner verschoben oder gelöscht? Kopieren "
                          "abgebrochen.");
}
QString AppLocalizationsDe::logTargetNotWritable(const QString &folder) const {
    return QStringLiteral("In den Zielordner kann nicht geschrieben werden: ") + folder +
           QStringLiteral(" – bitte Zugriffsrechte prüfen oder einen anderen Ordner wählen.");
}

QString AppLocalizationsDe::logTargetUnreachable(const QString &folder) const {
    return QStringLiteral("Zielordner nicht erreichbar: ") + folder +
           QStringLiteral(" – ist das Laufwerk angeschlossen?");
}

QString AppLocalizationsDe::logTitle() const {
    return QStringLiteral("Protokoll");
}

QString AppLocalizationsDe::logUndone(const QString &action) const {
    return QStringLiteral("Widerrufen: ") + action;
}

QString AppLocalizationsDe::logUnexpectedError(const QString &error) const {
    return QStringLiteral("Unerwarteter Fehler: ") + error;
}

QString AppLocalizationsDe::logVerifyBusy(const QString &folder) const {
    return QStringLiteral("Ein Import schreibt gerade in ") + folder + QStringLiteral(" – prüfen Sie den Ordner, wenn er fertig ist.");
}

QString AppLocalizationsDe::logVerifyCancelled(const QString &summary) const {
    return QStringLiteral("Prüfung abgebrochen: ") + summary + u'.';
}

QString AppLocalizationsDe::logVerifyFinished(const QString &summary) const {
    return QStringLiteral("Prüfung fertig: ") + summary + u'.';
}

QString AppLocalizationsDe::logVerifyFolderMissing(const QString &folder) const {
    return QStringLiteral("Ordner nicht verfügbar: ") + folder + QStringLiteral(" – ist das Laufwerk angeschlossen?");
}

QString AppLocalizationsDe::logVerifyHeader(const QString &folder) const {
    return QStringLiteral("Prüfe ") + folder + QStringLiteral(" gegen seinen Beleg");
}

QString AppLocalizationsDe::logVerifyReadOnly(const QString &folder) const {
    return QStringLiteral("In ") + folder + QStringLiteral(" kann nicht geschrieben werden: Die Ergebnisse kommen nicht in den Beleg.");
}

QString AppLocalizationsDe::logWithoutMetadata() const {
    return QStringLiteral("(ohne Metadaten)");
}

QString AppLocalizationsDe::markChosenTooltip() const {
    return QStringLiteral("Deine Wahl – wird kopiert:");
}

QString AppLocalizationsDe::markCountsCaption() const {
    return QStringLiteral("Auf der Karte:");
}

QString AppLocalizationsDe::markFoundTooltip() const {
    return QStringLiteral("Auf der Karte – wird kopiert:");
}

QString AppLocalizationsDe::memoryCard() const {
    return QStringLiteral("Speicherkarte");
}

QString AppLocalizationsDe::menuChooseBackup() const {
    return QStringLiteral("Sicherungsordner wählen …");
}

QString AppLocalizationsDe::menuChooseCard() const {
    return QStringLiteral("Speicherkarte wählen …");
}

QString AppLocalizationsDe::menuChooseTarget() const {
    return QStringLiteral("Zielordner wählen …");
}

QString AppLocalizationsDe::menuClearList() const {
    return QStringLiteral("Liste leeren");
}

QString AppLocalizationsDe::menuCloseWindow() const {
    return QStringLiteral("Fenster schliessen");
}

QString AppLocalizationsDe::menuCopy() const {
    return QStringLiteral("Kopieren");
}

QString AppLocalizationsDe::menuCut() const {
    return QStringLiteral("Ausschneiden");
}

QString AppLocalizationsDe::menuEdit() const {
    return QStringLiteral("Bearbeiten");
}

QString AppLocalizationsDe::menuFile() const {
    return QStringLiteral("Ablage");
}

QString AppLocalizationsDe::menuOpenList() const {
    return QStringLiteral("Auswahlliste öffnen …");
}

QString AppLocalizationsDe::menuPaste() const {
    return QStringLiteral("Einsetzen");
}

QString AppLocalizationsDe::menuRedo() const {
    return QStringLiteral("Wiederholen");
}

QString AppLocalizationsDe::menuRemoveSelection() const {
    return QStringLiteral("Auswahl entfernen");
}

QString AppLocalizationsDe::menuSelectAll() const {
    return QStringLiteral("Alles auswählen");
}

QString AppLocalizationsDe::menuStartImport() const {
    return QStringLiteral("Import starten");
}

QString AppLocalizationsDe::menuUndo() const {
    return QStringLiteral("Widerrufen");
}

QString AppLocalizationsDe::menuVerifyFolder() const {
    return QStringLiteral("Ordner prüfen …");
}

QString AppLocalizationsDe::menuWindow() const {
    return QStringLiteral("Fenster");
}

QString AppLocalizationsDe::open() const {
    return QStringLiteral("Öffnen");
}

QString AppLocalizationsDe::markFoundCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" gefunden");
}

QString AppLocalizationsDe::markMissingCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" nicht auf der Karte");
}

QString AppLocalizationsDe::markSeveralCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" zur Wahl");
}

QString AppLocalizationsDe::markSeveralTooltip(qint64 count) const {
    return QString::number(count) + QStringLiteral(" Dateien dieses Namens, und nichts unterscheidet sie – die neueste wird kopiert, wenn du in der Vorschau nichts wählst.");
}

QString AppLocalizationsDe::openListTooltip(const QString &shortcut) const {
    return QStringLiteral("Auswahlliste öffnen (") + shortcut + QStringLiteral(")");
}

QString AppLocalizationsDe::outcomeCancelled() const {
    return QStringLiteral("Der Import wurde vor dieser Datei abgebrochen.");
}

QString AppLocalizationsDe::outcomeChosenNewest() const {
    return QStringLiteral("Die neueste gleichnamiger Dateien – nichts unterschied sie");
}

QString AppLocalizationsDe::outcomeCopied() const {
    return QStringLiteral("Kopiert");
}

QString AppLocalizationsDe::outcomeChosenAmong(qint64 count) const {
    return QStringLiteral("Gewählt unter ") + QString::number(count) + QStringLiteral(" – die neueste, nichts unterschied sie");
}

QString AppLocalizationsDe::outcomeCopiedAs(const QString &name) const {
    return QStringLiteral("Kopiert als ") + name;
}

QString AppLocalizationsDe::outcomeCopiedRenamed() const {
    return QStringLiteral("Unter anderem Namen kopiert");
}

QString AppLocalizationsDe::outcomeCountsCaption() const {
    return QStringLiteral("Einträge:");
}

QString AppLocalizationsDe::outcomeDestinationOnly() const {
    return QStringLiteral("Nur in den Zielordner kopiert");
}

QString AppLocalizationsDe::outcomeFiltered() const {
    return QStringLiteral("Durch Bewertungsfilter übersprungen");
}

QString AppLocalizationsDe::outcomeMissing() const {
    return QStringLiteral("Nicht auf der Karte gefunden");
}

QString AppLocalizationsDe::outcomeNotCopied() const {
    return QStringLiteral("Nicht kopiert");
}

QString AppLocalizationsDe::outcomeVerified() const {
    return QStringLiteral("Von der Festplatte zurückgelesen und geprüft");
}

QString AppLocalizationsDe::outcomeWithoutMetadata() const {
    return QStringLiteral("Ohne Sterne und Bemerkung kopiert");
}

QString AppLocalizationsDe::planChosen(const QString &file, qint64 count, const QString &folder,
                                       const QString &reason) const {
    return file + QStringLiteral(": ") + QString::number(count) +
           QStringLiteral("× vorhanden – gewählt aus ") + folder + QStringLiteral(" (") + reason +
           QStringLiteral(")");
}

QString AppLocalizationsDe::outcomeMergedInto(qint64 row) const {
    return QStringLiteral("Zusammengeführt in Zeile ") + QString::number(row);
}

QString AppLocalizationsDe::planClockOffset(const QString &offset) const {
    return QStringLiteral("Die Dateien auf der Karte weichen um ") + offset +
           QStringLiteral(
               " h von den Aufnahmezeiten der Liste ab (Zeitzone oder Sommerzeit) – wird berücksichtigt.");
}

QString AppLocalizationsDe::planCameraClockOffset(const QString &camera, const QString &offset) const {
    return QStringLiteral("Die Dateien von ") + camera + QStringLiteral(" weichen um ") + offset +
           QStringLiteral(
               " h von den Aufnahmezeiten der Liste ab (Zeitzone oder Sommerzeit) – wird berücksichtigt.");
}

QString AppLocalizationsDe::planPhotoClockOffset(const QString &camera, const QString &offset) const {
    return QStringLiteral("Die Aufnahmezeiten in den Fotos von ") + camera + QStringLiteral(" weichen um ") +
           offset +
           QStringLiteral(" h von denen der Liste ab (Zeitzone oder Sommerzeit) – wird berücksichtigt.");
}

QString AppLocalizationsDe::planFilesTaken(const QString &file, const QString &name) const {
    return QStringLiteral("Fehlt: ") + file + QStringLiteral(" – jede Datei ") + name +
           QStringLiteral(" auf der Karte gehört schon zu einem anderen Eintrag der Liste");
}

QString AppLocalizationsDe::planMatchedByName(const QString &file, const QString &cameraFile,
                                              const QString &folder) const {
    return file + QStringLiteral(": ") + cameraFile + QStringLiteral(" aus ") + folder +
           QStringLiteral(" nur nach dem Namen gewählt (keine Aufnahmezeit zum Vergleichen)");
}

QString AppLocalizationsDe::planMissing(const QString &file) const {
    return QStringLiteral("Fehlt: ") + file;
}

QString AppLocalizationsDe::planNoMatchingFormat(const QString &file, const QString &mode,
                                                 const QString &available) const {
    return file + QStringLiteral(": kein passendes Format für «") + mode + QStringLiteral("» (vorhanden: ") +
           available + QStringLiteral(")");
}

QString AppLocalizationsDe::planOnlyOtherShot(const QString &file, const QString &time) const {
    return QStringLiteral("Fehlt: ") + file +
           QStringLiteral(" – auf der Karte liegt nur die gleichnamige Aufnahme von ") + time;
}

QString AppLocalizationsDe::planOnlyOtherShotOnDate(const QString &file, const QString &date,
                                                    const QString &time) const {
    return QStringLiteral("Fehlt: ") + file +
           QStringLiteral(" – auf der Karte liegt nur die gleichnamige Aufnahme vom ") + date +
           QStringLiteral(" um ") + time;
}

QString AppLocalizationsDe::photoFileDamaged() const {
    return QStringLiteral("die Fotodatei scheint beschädigt zu sein");
}

QString AppLocalizationsDe::planReasonFileTime() const {
    return QStringLiteral("Dateizeit passt zur Aufnahmezeit");
}

QString AppLocalizationsDe::planReasonClosestTime() const {
    return QStringLiteral("nächstgelegene Dateizeit");
}

QString AppLocalizationsDe::planReasonPhotoTime() const {
    return QStringLiteral("Aufnahmezeit im Foto passt");
}

QString AppLocalizationsDe::planReasonClosestPhotoTime() const {
    return QStringLiteral("nächstgelegene Aufnahmezeit im Foto");
}

QString AppLocalizationsDe::planReasonNewest() const {
    return QStringLiteral("neueste Datei");
}

QString AppLocalizationsDe::planReasonYourChoice() const {
    return QStringLiteral("deine Wahl");
}

QString AppLocalizationsDe::planTimesUnreliable() const {
    return QStringLiteral("Die Zeiten der Dateien passen nicht zu den Aufnahmezeiten der Liste (umkopiert?) "
                          "– zugeordnet wird nach dem Namen.");
}

QString AppLocalizationsDe::previewChooseAll() const {
    return QStringLiteral("Alle kopieren");
}

QString AppLocalizationsDe::previewChooseAllTooltip() const {
    return QStringLiteral("Jede wird unter eigenem Namen kopiert.");
}

QString AppLocalizationsDe::previewChooseThis() const {
    return QStringLiteral("Diese kopieren");
}

QString AppLocalizationsDe::previewChosenMark() const {
    return QStringLiteral("Gewählt");
}

QString AppLocalizationsDe::previewNewestMark() const {
    return QStringLiteral("Neueste");
}

QString AppLocalizationsDe::previewNothing() const {
    return QStringLiteral("Wähle eine Zeile, um ihr Foto auf der Karte zu sehen.");
}

QString AppLocalizationsDe::previewPlanning() const {
    return QStringLiteral("Suche auf der Karte…");
}

QString AppLocalizationsDe::previewTitle() const {
    return QStringLiteral("Vorschau");
}

QString AppLocalizationsDe::previewToggleTooltip() const {
    return QStringLiteral("Vorschau der gewählten Zeile zeigen oder ausblenden");
}

QString AppLocalizationsDe::previewUnavailable() const {
    return QStringLiteral("Keine Vorschau");
}

QString AppLocalizationsDe::ratingNone() const {
    return QStringLiteral("0 (ohne)");
}

QString AppLocalizationsDe::ratingTitle() const {
    return QStringLiteral("Bewertung");
}

QString AppLocalizationsDe::removeRows(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Zeile entfernen");
    return QString::number(count) + QStringLiteral(" Zeilen entfernen");
}

QString AppLocalizationsDe::removeRowTooltip() const {
    return QStringLiteral("Zeile aus der Auswahlliste entfernen");
}

QString AppLocalizationsDe::replaceListConfirm() const {
    return QStringLiteral("Ersetzen");
}

QString AppLocalizationsDe::replaceListMessage() const {
    return QStringLiteral("In der aktuellen Auswahlliste sind Bemerkungen korrigiert. Diese Korrekturen "
                          "gehen verloren, wenn du die neue Liste lädst.");
}

QString AppLocalizationsDe::replaceListTitle() const {
    return QStringLiteral("Liste ersetzen?");
}

QString AppLocalizationsDe::searchSubfolders() const {
    return QStringLiteral("Unterordner durchsuchen");
}

QString AppLocalizationsDe::searchSubfoldersTooltip() const {
    return QStringLiteral("Speicherkarten legen Fotos in Unterordnern ab, etwa DCIM/100MSDCF.");
}

QString AppLocalizationsDe::sizeGigabytes(const QString &value) const {
    return value + QStringLiteral(" GB");
}

QString AppLocalizationsDe::sizeKilobytes(const QString &value) const {
    return value + QStringLiteral(" KB");
}

QString AppLocalizationsDe::sizeMegabytes(const QString &value) const {
    return value + QStringLiteral(" MB");
}

QString AppLocalizationsDe::stillNeeded(const QString &items) const {
    return QStringLiteral("Noch nötig: ") + items;
}

QString AppLocalizationsDe::stopAndCloseConfirm() const {
    return QStringLiteral("Abbrechen und schließen");
}

QString AppLocalizationsDe::stopImportConfirm() const {
    return QStringLiteral("Import abbrechen");
}

QString AppLocalizationsDe::stopImportMessage() const {
    return QStringLiteral(
        "Der Import läuft noch. Die schon gemachten Kopien sind vollständig; der Rest wird nicht kopiert.");
}

QString AppLocalizationsDe::stopImportTitle() const {
    return QStringLiteral("Import abbrechen?");
}

QString AppLocalizationsDe::summaryAltered(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" Generation des Belegs verändert");
    return QString::number(count) + QStringLiteral(" Generationen des Belegs verändert");
}

QString AppLocalizationsDe::summaryBackup(qint64 count) const {
    return QString::number(count) + QStringLiteral(" im Sicherungsordner");
}

QString AppLocalizationsDe::summaryCopied(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 Datei kopiert");
    return QString::number(count) + QStringLiteral(" Dateien kopiert");
}

QString AppLocalizationsDe::summaryDestinationOnly(qint64 count) const {
    return QString::number(count) + QStringLiteral(" nur im Zielordner");
}

QString AppLocalizationsDe::summaryDiffers(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" abweichend");
    return QString::number(count) + QStringLiteral(" abweichend");
}

QString AppLocalizationsDe::summaryFailed(qint64 count) const {
    return QString::number(count) + QStringLiteral(" mit Fehler");
}

QString AppLocalizationsDe::summaryFiltered(qint64 count) const {
    return QString::number(count) + QStringLiteral(" durch Bewertungsfilter übersprungen");
}

QString AppLocalizationsDe::summaryMissing(qint64 count) const {
    return QString::number(count) + QStringLiteral(" nicht gefunden");
}

QString AppLocalizationsDe::summaryNotCopied(qint64 count) const {
    return QString::number(count) + QStringLiteral(" nicht kopiert");
}

QString AppLocalizationsDe::summarySidecars(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 XMP-Begleitdatei");
    return QString::number(count) + QStringLiteral(" XMP-Begleitdateien");
}

QString AppLocalizationsDe::summaryUnlisted(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" nicht im Beleg");
    return QString::number(count) + QStringLiteral(" nicht im Beleg");
}

QString AppLocalizationsDe::summaryVerified(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" Datei unverändert");
    return QString::number(count) + QStringLiteral(" Dateien unverändert");
}

QString AppLocalizationsDe::summaryWithoutMetadata(qint64 count) const {
    return QString::number(count) + QStringLiteral(" ohne Sterne und Bemerkung");
}

QString AppLocalizationsDe::targetFolder() const {
    return QStringLiteral("Zielordner");
}

QString AppLocalizationsDe::timeLeftMinutes(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Noch etwa 1 Minute");
    return QStringLiteral("Noch etwa ") + QString::number(count) + QStringLiteral(" Minuten");
}

QString AppLocalizationsDe::timeLeftSeconds(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Noch etwa 1 Sekunde");
    return QStringLiteral("Noch etwa ") + QString::number(count) + QStringLiteral(" Sekunden");
}

QString AppLocalizationsDe::useCard(const QString &label) const {
    return label + QStringLiteral(" verwenden");
}

QString AppLocalizationsDe::verifyTitle() const {
    return QStringLiteral("Ordnerprüfung");
}

QString AppLocalizationsDe::writeReceipt() const {
    return QStringLiteral("Beleg schreiben");
}

QString AppLocalizationsDe::writeReceiptHint() const {
    return QStringLiteral("Eine ASC-MHL-Hashliste im Ordner ascmhl des Zielordners, die jedes Offload-Programm prüfen kann");
}

QString AppLocalizationsDe::writeSidecars() const {
    return QStringLiteral("Zusätzlich XMP-Begleitdateien schreiben");
}

QString AppLocalizationsDe::writeSidecarsHint() const {
    return QStringLiteral("Legt neben jede RAW-Datei eine .xmp-Datei mit Sternen und Bemerkung – für "
                          "Programme, die nur Begleitdateien lesen. Lightroom braucht sie nicht.");
}

QString AppLocalizationsDe::writeSidecarsNeedsExifTool() const {
    return QStringLiteral("Braucht ExifTool.");
}
