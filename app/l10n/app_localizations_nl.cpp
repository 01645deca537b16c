// Transcribed mechanically from the translation tables; a change to a key changes all six languages.

#include "l10n/app_localizations_languages.h"

// Supplies the Dutch wording of the message catalogue: the constructor hands the locale name to
// the base class, and every other member answers one key with a finished QString. Members without
// parameters return a fixed literal; the others join pieces around the caller's values with +, so
// a %1 inside a file name stays as it is. Where a key has two wordings, usesOneForm picks one from
// the count. The members here add no state of their own and can be called in any order. String
// values go in exactly as given, so sizes, times and row lists must arrive ready for display.
AppLocalizationsNl::AppLocalizationsNl(QString localeName)
    : AppLocalizations(std::move(localeName)) {}

QString AppLocalizationsNl::attentionFilter(qint64 count) const {
    // The digit 1 is part of the literal, so this branch is right only as long as usesOneForm
    // accepts no other count. The verb changes too, from "hebben" to "heeft", which is why the two
    // sentences are written out separately.
    if (usesOneForm(count))
        return QStringLiteral("1 heeft aandacht nodig");
    // A count of 3 gives "3 hebben aandacht nodig"; the literal carries the leading space that
    // separates number and verb.
    return QString::number(count) + QStringLiteral(" hebben aandacht nodig");
}

QString AppLocalizationsNl::attentionFilterTooltip() const {
    return QStringLiteral("Alleen de rijen tonen die aandacht nodig hebben");
}

QString AppLocalizationsNl::backupFolder() const {
    return QStringLiteral("Back-upmap");
}

QString AppLocalizationsNl::badgeRaw() const {
    return QStringLiteral("RAW");
}

QString AppLocalizationsNl::brandSubtitle() const {
    return QStringLiteral("Desktop · Selectie overnemen");
}

QString AppLocalizationsNl::cancel() const {
    return QStringLiteral("Annuleren");
}

// Starts in lower case and has no full stop, so it can follow a dash or colon in a message that
// takes a reason, such as logBackupFailed or logCopyNotKept. A capital or a full stop here would
// show up in the middle of such a line.
QString AppLocalizationsNl::cardFileChanged() const {
    return QStringLiteral("het kaartbestand is tijdens het kopiëren veranderd");
}

// Speaks of two reads of the card that gave different data, so it points to the card or the
// reader. copyReadBackDiffers is the counterpart for the drive that was written to; keep the two
// causes apart when rewording.
QString AppLocalizationsNl::cardReadsDiffer() const {
    return QStringLiteral("de kaart gaf bij twee keer lezen verschillende gegevens – de kaart of de kaartlezer is mogelijk defect");
}

QString AppLocalizationsNl::cardRemoved() const {
    return QStringLiteral("De kaart is verwijderd");
}

QString AppLocalizationsNl::checkAgain() const {
    return QStringLiteral("Opnieuw controleren");
}

QString AppLocalizationsNl::checkImageDataDiffers() const {
    return QStringLiteral("de beeldgegevens wijken af van die van het kaartbestand");
}

QString AppLocalizationsNl::checkIncomplete() const {
    return QStringLiteral("het bestand is onvolledig");
}

// Concerns the stars and comment that were read back, compared with what was written.
// checkImageDataDiffers instead compares the image data with the card file, so the two texts name
// different reference points.
QString AppLocalizationsNl::checkMetadataDiffers() const {
    return QStringLiteral("de teruggelezen sterren en opmerking wijken af van wat geschreven is");
}

// The name follows "een ander" directly and must be a bare file name: "a.xmp" gives "er staat al
// een ander a.xmp in de back-upmap". Like the other lower-case reasons it ends without a full
// stop.
QString AppLocalizationsNl::backupSidecarTaken(const QString &name) const {
    return QStringLiteral("er staat al een ander ") + name + QStringLiteral(" in de back-upmap");
}

QString AppLocalizationsNl::checkMetadataUnreadable(const QString &reason) const {
    // The closing bracket is a char16_t, which QString accepts as a single character. The reason
    // sits inside the brackets, so it should bring no final full stop of its own.
    return QStringLiteral("sterren en opmerking kunnen niet worden teruggelezen (") + reason + u')';
}

QString AppLocalizationsNl::choose() const {
    return QStringLiteral("Kiezen");
}

QString AppLocalizationsNl::chooseBackupPlaceholder() const {
    return QStringLiteral("Optioneel: een tweede kopie van elke foto…");
}

QString AppLocalizationsNl::chooseCardPlaceholder() const {
    return QStringLiteral("Kaart of map kiezen…");
}

QString AppLocalizationsNl::chooseTargetPlaceholder() const {
    return QStringLiteral("Doelmap kiezen…");
}

QString AppLocalizationsNl::clear() const {
    return QStringLiteral("Leegmaken");
}

QString AppLocalizationsNl::clearBackupFolder() const {
    return QStringLiteral("Geen back-upmap");
}

QString AppLocalizationsNl::clearListMessage() const {
    // The two literals are joined by the compiler, and the space at the end of the first keeps
    // "lijst" and "leegmaakt" apart. "Herstel" refers to the menu entry from menuUndo, so a new
    // wording there has to be repeated here, or the hint names a command the user can't find.
    return QStringLiteral("Je hebt opmerkingen in de huidige selectielijst gecorrigeerd. Als je de lijst "
                          "leegmaakt, verdwijnen ook die correcties (Herstel haalt ze terug).");
}

QString AppLocalizationsNl::clearListTitle() const {
    return QStringLiteral("Lijst leegmaken?");
}

QString AppLocalizationsNl::columnAuthor() const {
    return QStringLiteral("Auteur");
}

QString AppLocalizationsNl::columnCaptured() const {
    return QStringLiteral("Opname");
}

QString AppLocalizationsNl::columnComment() const {
    return QStringLiteral("Opmerking");
}

QString AppLocalizationsNl::columnFile() const {
    return QStringLiteral("Bestand");
}

QString AppLocalizationsNl::columnStars() const {
    return QStringLiteral("Sterren");
}

// The noun follows total and not done, because it belongs to the number just before it: done 1 and
// total 5 gives "1 van 5 bestanden", while done 0 and total 1 gives "0 van 1 bestand". Testing
// done instead would yield "1 van 5 bestand".
QString AppLocalizationsNl::copyingFiles(qint64 done, qint64 total) const {
    if (usesOneForm(total))
        return QString::number(done) + QStringLiteral(" van ") + QString::number(total) +
               QStringLiteral(" bestand");
    return QString::number(done) + QStringLiteral(" van ") + QString::number(total) +
           QStringLiteral(" bestanden");
}

// No percent sign is added, so the caller's string has to contain it: "42 %" gives "Kopiëren… 42
// %".
QString AppLocalizationsNl::copyingProgress(const QString &percent) const {
    return QStringLiteral("Kopiëren… ") + percent;
}

QString AppLocalizationsNl::copyModeAuto() const {
    return QStringLiteral("Auto (RAW eerst)");
}

// Spells out the fallback behind copyModeAuto: RAW if there is one, otherwise JPG. It has to stay
// in step with how that mode selects files, since it is the user's explanation of the choice.
QString AppLocalizationsNl::copyModeAutoHint() const {
    return QStringLiteral("RAW indien aanwezig – anders JPG");
}

QString AppLocalizationsNl::copyModeBoth() const {
    return QStringLiteral("RAW + JPG");
}

QString AppLocalizationsNl::copyModeBothHint() const {
    return QStringLiteral("RAW en JPG van dezelfde foto");
}

QString AppLocalizationsNl::copyModeImageOnly() const {
    return QStringLiteral("Alleen JPG");
}

// Names HEIF as well, which the short label of copyModeImageOnly leaves out. The hint therefore
// carries the full meaning of the mode, and the label is only its short form.
QString AppLocalizationsNl::copyModeImageOnlyHint() const {
    return QStringLiteral("Alleen JPG of HEIF");
}

QString AppLocalizationsNl::copyModeRawOnly() const {
    return QStringLiteral("Alleen RAW");
}

QString AppLocalizationsNl::copyModeRawOnlyHint() const {
    return QStringLiteral("Alleen het RAW-bestand van elke foto");
}

QString AppLocalizationsNl::copyModeTitle() const {
    return QStringLiteral("Kopieermodus");
}

// The unit is fixed, so value must already be a number in megabytes per second, rounded and with
// the decimal sign to be shown. Nothing is converted here: "85,3" gives "85,3 MB/s".
QString AppLocalizationsNl::copySpeed(const QString &value) const {
    return value + QStringLiteral(" MB/s");
}

// Begins with a capital but has no full stop, unlike the lower-case reasons around it. Placed
// after a colon, for example by logBackupFailed or logCopyNotKept, it keeps that capital.
QString AppLocalizationsNl::copyReadBackDiffers() const {
    return QStringLiteral("De van de schijf teruggelezen kopie wijkt af van wat geschreven is – de schijf of de verbinding is mogelijk defect");
}

QString AppLocalizationsNl::editComment() const {
    return QStringLiteral("Opmerking bewerken");
}

QString AppLocalizationsNl::editCommentTooltip() const {
    return QStringLiteral("Dubbelklik op een opmerking om die te corrigeren");
}

QString AppLocalizationsNl::ejectWhenDone() const {
    return QStringLiteral("Kaart daarna uitwerpen");
}

QString AppLocalizationsNl::emptyFormats() const {
    return QStringLiteral("TXT, CSV of JSON uit Corvella");
}

QString AppLocalizationsNl::emptyHint() const {
    return QStringLiteral("Sleep een lijst hierheen of klik om er een te openen.");
}

QString AppLocalizationsNl::emptyTitle() const {
    return QStringLiteral("Nog geen selectielijst geladen");
}

// The number is written by QString::number, which uses no thousands separator and ignores the
// locale: 1200 gives "1200 items". The same holds for the other counts in this class.
QString AppLocalizationsNl::entryCount(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 item");
    return QString::number(count) + QStringLiteral(" items");
}

QString AppLocalizationsNl::errorDropNotAList() const {
    return QStringLiteral("Alleen selectielijsten (TXT, CSV, JSON) kunnen hierheen worden gesleept.");
}

// The size comes as text with its unit already attached, as sizeMegabytes would build it: "12 MB"
// gives "(12 MB)." at the end of the sentence.
QString AppLocalizationsNl::errorListTooLarge(const QString &size) const {
    return QStringLiteral("Het bestand is te groot voor een selectielijst (") + size + QStringLiteral(").");
}

QString AppLocalizationsNl::errorListUnreadable(const QString &error) const {
    return QStringLiteral("De lijst kan niet worden gelezen (") + error + QStringLiteral(").");
}

QString AppLocalizationsNl::errorNoRowsRecognized() const {
    return QStringLiteral("Geen rijen herkend – dit is geen selectielijst van Corvella.");
}

QString AppLocalizationsNl::errorNotAFile() const {
    // Covers more than folders: devices and pipes get the same answer. The sentence therefore
    // lists all three and says they can't be read as a list.
    return QStringLiteral(
        "Dit is een map, apparaat of pipe, geen bestand – het kan niet als lijst worden gelezen.");
}

QString AppLocalizationsNl::errorNotASelectionList() const {
    return QStringLiteral("Dit JSON-bestand is geen selectielijst van Corvella.");
}

// The code is printed as it is, including a minus sign if there is one: 1 gives "Foutcode 1".
// exifToolStoppedBySignal is the separate text for a process ended by a signal, so that a signal
// number isn't shown as an exit code.
QString AppLocalizationsNl::exifToolExitCode(qint64 code) const {
    return QStringLiteral("Foutcode ") + QString::number(code);
}

QString AppLocalizationsNl::exifToolMissing() const {
    return QStringLiteral("ExifTool ontbreekt – sterren en opmerkingen worden niet geschreven.");
}

// Belongs to a status of its own: exifToolSearching, exifToolMissing and this text describe the
// search, its failure and its success. The version is inserted without a "v" or brackets, so
// "13.0" gives "ExifTool 13.0 gereed".
QString AppLocalizationsNl::exifToolReady(const QString &version) const {
    return QStringLiteral("ExifTool ") + version + QStringLiteral(" gereed");
}

// The quotes ‘ and ’ are part of the two literals, so character should be passed without any. A
// line break would be invisible between quotes, which exifToolRefusedLineBreak avoids by naming it
// in words.
QString AppLocalizationsNl::exifToolRefusedCharacter(const QString &character) const {
    return QStringLiteral("kan ‘") + character + QStringLiteral("’ niet in een bestandsnaam verwerken");
}

QString AppLocalizationsNl::exifToolRefusedLineBreak() const {
    return QStringLiteral("kan geen regeleinde in een bestandsnaam verwerken");
}

QString AppLocalizationsNl::exifToolSearching() const {
    return QStringLiteral("ExifTool zoeken…");
}

QString AppLocalizationsNl::exifToolStoppedBySignal(qint64 signal) const {
    return QStringLiteral("gestopt door signaal ") + QString::number(signal);
}

// Uses the unit sign "s" and so needs no singular or plural form: both 1 and 30 fit, the latter as
// "geen reactie na 30 s". The value must be in seconds, as no conversion takes place.
QString AppLocalizationsNl::exifToolTimedOut(qint64 seconds) const {
    return QStringLiteral("geen reactie na ") + QString::number(seconds) + QStringLiteral(" s");
}

// Explains why a copy carries no stars or comment though nothing failed: the format can't be
// written, so the copy equals the card file. It also names the XMP files as the place where those
// values are kept for such formats.
QString AppLocalizationsNl::formatNotWritable() const {
    return QStringLiteral("ExifTool kan dit bestandsformaat niet schrijven, dus de kopie is het ongewijzigde kaartbestand; XMP-bijbestanden dragen de sterren en opmerking voor zulke bestanden");
}

QString AppLocalizationsNl::importButton() const {
    return QStringLiteral("Importeren");
}

QString AppLocalizationsNl::keepCopying() const {
    return QStringLiteral("Doorgaan met kopiëren");
}

QString AppLocalizationsNl::listFormatText() const {
    return QStringLiteral("Tekstlijst");
}

QString AppLocalizationsNl::listTitle() const {
    return QStringLiteral("Selectielijst");
}

QString AppLocalizationsNl::listTypeLabel() const {
    return QStringLiteral("Selectielijsten");
}

// Covers two cases in one sentence, the folder being the card or lying on it. The reverse case,
// the card lying inside the backup folder, has its own text in logSourceInBackup. Both end by
// saying that nothing was copied, so they suit a stop before the first copy.
QString AppLocalizationsNl::logBackupIsSource() const {
    return QStringLiteral("De back-upmap is de geheugenkaart zelf of staat erop. Kies een back-upmap buiten de kaart – niets gekopieerd.");
}

// Lists all three forbidden relations to the target folder: the same folder, inside it, or around
// it. If a check for one of these is added or dropped, this sentence has to change with it.
QString AppLocalizationsNl::logBackupOverlapsTarget() const {
    return QStringLiteral("De back-upmap moet een eigen map zijn: niet de doelmap, er niet in en er niet omheen. Kies een andere back-upmap – niets gekopieerd.");
}

// Unlike the refusals around it, this text doesn't say that nothing was copied. It reads as a
// warning about what the second copy can't protect against, so it fits an import that goes on.
QString AppLocalizationsNl::logBackupSameDrive() const {
    return QStringLiteral("De back-upmap staat op dezelfde schijf als de doelmap: de tweede kopie beschermt niet tegen het verlies van die schijf.");
}

QString AppLocalizationsNl::logCancelledDuringSearch() const {
    return QStringLiteral("Geannuleerd – nog niets gekopieerd.");
}

// Asks the user to wait or choose another folder and states that nothing was copied. It therefore
// fits before copying starts and would be untrue halfway through an import.
QString AppLocalizationsNl::logBackupBusy(const QString &folder) const {
    return QStringLiteral("Een andere import schrijft naar de back-upmap: ") + folder + QStringLiteral(" – wacht tot die klaar is of kies een andere map. Niets gekopieerd.");
}

// States that the target copy does exist and only the second one is absent, so it fits a backup
// step that fails after the main copy is in place. For "a.jpg" and "het bestand is onvolledig" it
// gives "a.jpg: alleen naar de doelmap gekopieerd – het bestand is onvolledig".
QString AppLocalizationsNl::logBackupFailed(const QString &file, const QString &reason) const {
    return file + QStringLiteral(": alleen naar de doelmap gekopieerd – ") + reason;
}

// Promises that copying to the target folder continues without the backup. This is the main
// difference from logTargetLost, which says that copying has stopped.
QString AppLocalizationsNl::logBackupLost(const QString &folder) const {
    return QStringLiteral("De back-upmap is weg of vervangen: ") + folder + QStringLiteral(" – geen back-upkopieën meer; het kopiëren naar de doelmap gaat door.");
}

// Both parameters are strings, so swapping them compiles and reverses the message. The text says
// that needed includes the reserve, so the caller's figure has to contain it.
QString AppLocalizationsNl::logBackupNotEnoughSpace(const QString &needed, const QString &available) const {
    return QStringLiteral("Te weinig ruimte in de back-upmap: ") + needed + QStringLiteral(" nodig (inclusief reserve), ") + available + QStringLiteral(" vrij – niets gekopieerd.");
}

QString AppLocalizationsNl::logBackupNotWritable(const QString &folder) const {
    return QStringLiteral("Kan niet schrijven naar de back-upmap: ") + folder + QStringLiteral(" – controleer de rechten of kies een andere map.");
}

// Tells the user where the second copy comes from: it is made from the copy in the target folder
// and not from the card again, and is then read back. The text has no full stop, like logCopyPlan.
QString AppLocalizationsNl::logBackupPlan(const QString &folder) const {
    return QStringLiteral("Een tweede kopie van elk in de back-upmap ") + folder + QStringLiteral(", gemaakt van de kopie in de doelmap en teruggelezen");
}

QString AppLocalizationsNl::logBackupReplaced(const QString &name) const {
    return QStringLiteral("Eerdere kopie in de back-upmap vervangen: ") + name;
}

// Two names with different roles: name is the file already there, savedAs the one the backup
// received. Swapped, the sentence would still read well but point the user to the wrong file.
QString AppLocalizationsNl::logBackupSavedAs(const QString &name, const QString &savedAs) const {
    return QStringLiteral("Er staat al een ander bestand ") + name + QStringLiteral(" in de back-upmap – back-upkopie opgeslagen als ") + savedAs;
}

QString AppLocalizationsNl::logBackupUnreachable(const QString &folder) const {
    return QStringLiteral("Back-upmap niet bereikbaar: ") + folder + QStringLiteral(" – is de schijf aangesloten?");
}

QString AppLocalizationsNl::logBackupVerified(qint64 count) const {
    // Noun, verb and comparison all change with the number ("ze komt overeen met de kopie", "ze
    // komen overeen met de kopieën"), so each branch holds the complete sentence. A change of
    // wording has to be made in both.
    return usesOneForm(count) ? QStringLiteral("1 back-upkopie gecontroleerd: teruggelezen van de schijf, ze komt overeen met de kopie in de doelmap")
                              : QString::number(count) + QStringLiteral(" back-upkopieën gecontroleerd: teruggelezen van de schijf, ze komen overeen met de kopieën in de doelmap");
}

// Adds the full stop itself, so summary must come without one. The texts of the summary members,
// such as "3 niet gevonden", end without punctuation and fit here; logFinished works the same way.
QString AppLocalizationsNl::logCancelledFinished(const QString &summary) const {
    return QStringLiteral("Geannuleerd: ") + summary + QStringLiteral(".");
}

QString AppLocalizationsNl::logCardEmpty() const {
    return QStringLiteral("Geen bestanden gevonden op de kaart.");
}

// The label opens the sentence, so it is shown as the card names itself and gets no article.
// Compare logCardRemoved, which puts "De geheugenkaart" before the label.
QString AppLocalizationsNl::logCardEjected(const QString &label) const {
    return label + QStringLiteral(" kan worden verwijderd");
}

QString AppLocalizationsNl::logCardInserted(const QString &label, const QString &folder) const {
    return QStringLiteral("Geheugenkaart geplaatst: ") + label + QStringLiteral(" op ") + folder;
}

QString AppLocalizationsNl::logCardNotFound(const QString &folder) const {
    return QStringLiteral("Geheugenkaart niet gevonden: ") + folder;
}

// Compares the copy with the card file, whereas logCopyReadBackRetry compares what the drive
// returned with what was written. Both announce another copy from the card, so they fit a retry
// and not a final failure.
QString AppLocalizationsNl::logCardReadRetry() const {
    return QStringLiteral("de kopie komt niet overeen met het kaartbestand – er wordt nog eens van de kaart gekopieerd");
}

// Without the chain file the generations of the receipt can't be checked for changes, which is all
// this text gives up; it doesn't call the photos wrong. logChainUnreadable has the same
// consequence but gives a reason.
QString AppLocalizationsNl::logChainMissing() const {
    return QStringLiteral("Het ontvangstbewijs heeft geen ketenbestand: de generaties kunnen niet op wijzigingen worden gecontroleerd.");
}

QString AppLocalizationsNl::logCardRemoved(const QString &label) const {
    return QStringLiteral("De geheugenkaart ") + label + QStringLiteral(" is verwijderd");
}

QString AppLocalizationsNl::logChainUnreadable(const QString &reason) const {
    return QStringLiteral("Het ketenbestand van het ontvangstbewijs is onleesbaar (") + reason + QStringLiteral("): de generaties kunnen niet op wijzigingen worden gecontroleerd.");
}

QString AppLocalizationsNl::logChooseCardFirst() const {
    return QStringLiteral("Kies eerst de geheugenkaart.");
}

QString AppLocalizationsNl::logChooseTargetFirst() const {
    return QStringLiteral("Kies eerst de doelmap.");
}

QString AppLocalizationsNl::logCopyReadBackRetry() const {
    return QStringLiteral("de van de schijf teruggelezen kopie wijkt af van wat geschreven is – er wordt nog eens van de kaart gekopieerd");
}

// Says that the import itself wouldn't check the space either when it can't be determined. The
// text thus describes the behaviour of the real run, and both have to change together.
QString AppLocalizationsNl::logDryRunSpaceUnknown() const {
    return QStringLiteral("De vrije ruimte kon niet worden bepaald; de import zou die niet controleren.");
}

QString AppLocalizationsNl::logCommentChanged(const QString &file) const {
    return QStringLiteral("Opmerking gewijzigd: ") + file;
}

// The count is of the further files with the same name, without file itself: 2 means three files
// in all, shown as "(en 2 bestanden met dezelfde naam)". logCommentChanged is the text to use when
// there are no others.
QString AppLocalizationsNl::logCommentChangedWithSiblings(const QString &file, qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Opmerking gewijzigd: ") + file +
               QStringLiteral(" (en 1 bestand met dezelfde naam)");
    return QStringLiteral("Opmerking gewijzigd: ") + file + QStringLiteral(" (en ") + QString::number(count) +
           QStringLiteral(" bestanden met dezelfde naam)");
}

// Gives the verdict for copies compared with what was written, and here too the verb agrees with
// the number: "komt" for one copy, "komen" for several.
QString AppLocalizationsNl::logCopiesVerified(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 kopie gecontroleerd: teruggelezen van de schijf, komt overeen met wat geschreven is");
    return QString::number(count) + QStringLiteral(" kopieën gecontroleerd: teruggelezen van de schijf, komen overeen met wat geschreven is");
}

QString AppLocalizationsNl::logCopyNotKept(const QString &reason) const {
    return QStringLiteral("De kopie van ExifTool wordt niet bewaard: ") + reason;
}

// The size is the total for all files, in brackets after the number: 12, "340 MB" and "/foto" give
// "12 bestanden (340 MB) naar /foto". The line ends with the folder and no full stop, so nothing
// that could be taken for part of the path follows it.
QString AppLocalizationsNl::logCopyPlan(qint64 count, const QString &size, const QString &folder) const {
    if (usesOneForm(count))
        return QStringLiteral("1 bestand (") + size + QStringLiteral(") naar ") + folder;
    return QString::number(count) + QStringLiteral(" bestanden (") + size + QStringLiteral(") naar ") +
           folder;
}

QString AppLocalizationsNl::logDryRunCopy(const QString &card, const QString &copy) const {
    return card + QStringLiteral(" → ") + copy;
}

// Uses the conditional "zou", since a dry run creates nothing. The texts of the dry run have to
// keep this form, or the log would claim changes that weren't made.
QString AppLocalizationsNl::logDryRunCreatesTarget(const QString &folder) const {
    return QStringLiteral("De doelmap bestaat nog niet; de import zou hem aanmaken: ") + folder;
}

QString AppLocalizationsNl::logDryRunFinished(qint64 count, const QString &size,
                                              const QString &folder) const {
    // The verb stands between size and folder, "zou" for one file and "zouden" for several, so the
    // noun alone can't be swapped. Both sentences close by stating that nothing was written.
    if (usesOneForm(count))
        return QStringLiteral("Proefdraaien: 1 bestand (") + size + QStringLiteral(") zou naar ") + folder +
               QStringLiteral(" worden gekopieerd – er is niets geschreven.");
    return QStringLiteral("Proefdraaien: ") + QString::number(count) + QStringLiteral(" bestanden (") + size +
           QStringLiteral(") zouden naar ") + folder +
           QStringLiteral(" worden gekopieerd – er is niets geschreven.");
}

QString AppLocalizationsNl::logDryRunHeader(const QString &time) const {
    return QStringLiteral("--- Proefdraaien ") + time + QStringLiteral(" ---");
}

// The name opens the sentence, so the literal begins with a space. It describes both possible
// outcomes: an earlier copy of this photo would be replaced, while another file stays and the new
// copy gets a number. It thereby leaves open which of the two applies.
QString AppLocalizationsNl::logDryRunNameTaken(const QString &name) const {
    return name + QStringLiteral(
                      " staat al in de doelmap: een eerdere kopie van deze foto zou worden vervangen, elk "
                      "ander bestand blijft staan en de kopie krijgt een nummer");
}

// The text shows the values in the opposite order to the parameters: needed "12 GB" and available
// "80 GB" give "Vrije ruimte: 80 GB, 12 GB nodig (inclusief een reserve)". logNotEnoughSpace has
// the same parameter order but prints needed first.
QString AppLocalizationsNl::logDryRunSpace(const QString &needed, const QString &available) const {
    return QStringLiteral("Vrije ruimte: ") + available + QStringLiteral(", ") + needed +
           QStringLiteral(" nodig (inclusief een reserve)");
}

QString AppLocalizationsNl::logEjectFailed(const QString &label, const QString &reason) const {
    return label + QStringLiteral(" kon niet worden uitgeworpen: ") + reason;
}

// Shows the reason alone, while logExifToolFailed adds that the file was copied without metadata.
// Use the longer text only where that copy was really made.
QString AppLocalizationsNl::logExifToolError(const QString &reason) const {
    return QStringLiteral("ExifTool: ") + reason;
}

QString AppLocalizationsNl::logExifToolFailed(const QString &reason) const {
    return QStringLiteral("ExifTool: ") + reason + QStringLiteral(" – bestand zonder metadata gekopieerd");
}

QString AppLocalizationsNl::logExifToolFound(const QString &version) const {
    return QStringLiteral("ExifTool ") + version + QStringLiteral(" gevonden");
}

QString AppLocalizationsNl::logExifToolMissing() const {
    return QStringLiteral(
        "ExifTool niet gevonden – bestanden worden zonder sterren en opmerkingen gekopieerd.");
}

QString AppLocalizationsNl::logFileDiffers(const QString &path) const {
    return path + QStringLiteral(": wijkt af van het ontvangstbewijs");
}

QString AppLocalizationsNl::logFileMissing(const QString &path) const {
    return path + QStringLiteral(": ontbreekt");
}

// Concerns a file that is present but not in the receipt, the opposite of logFileMissing.
// logFileDiffers is the third case: present and listed, but not matching.
QString AppLocalizationsNl::logFileUnlisted(const QString &path) const {
    return path + QStringLiteral(": niet in het ontvangstbewijs");
}

QString AppLocalizationsNl::logFileUnreadable(const QString &path, const QString &reason) const {
    return path + QStringLiteral(": onleesbaar (") + reason + u')';
}

QString AppLocalizationsNl::logFileVerified(const QString &path) const {
    return path + QStringLiteral(": gecontroleerd");
}

QString AppLocalizationsNl::logFilesFound(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 bestand gevonden.");
    return QString::number(count) + QStringLiteral(" bestanden gevonden.");
}

QString AppLocalizationsNl::logFinished(const QString &summary) const {
    return QStringLiteral("Klaar: ") + summary + QStringLiteral(".");
}

// One of four findings about a generation of the receipt: altered after writing, missing though
// the chain names it, present but not in the chain, or unreadable. The name stands mid-sentence,
// so it should be a plain file name without a full stop.
QString AppLocalizationsNl::logGenerationAltered(const QString &name) const {
    return QStringLiteral("Generatie ") + name + QStringLiteral(" van het ontvangstbewijs is na het schrijven gewijzigd.");
}

QString AppLocalizationsNl::logGenerationMissing(const QString &name) const {
    return QStringLiteral("Generatie ") + name + QStringLiteral(" uit de keten van het ontvangstbewijs ontbreekt.");
}

QString AppLocalizationsNl::logGenerationNotInChain(const QString &name) const {
    return QStringLiteral("Generatie ") + name + QStringLiteral(" staat niet in de keten van het ontvangstbewijs.");
}

QString AppLocalizationsNl::logGenerationUnreadable(const QString &name) const {
    return QStringLiteral("Generatie ") + name + QStringLiteral(" van het ontvangstbewijs is onleesbaar.");
}

// The dashes set off a run as a heading in the log. logDryRunHeader uses the same frame with
// another word, so the two kinds of run can be told apart at a glance.
QString AppLocalizationsNl::logImportHeader(const QString &time) const {
    return QStringLiteral("--- Import ") + time + QStringLiteral(" ---");
}

QString AppLocalizationsNl::logListCleared() const {
    return QStringLiteral("Selectielijst leeggemaakt.");
}

// Answers a declined replacement: the new list isn't loaded and the corrected comments stay. It
// belongs to the question asked by replaceListMessage.
QString AppLocalizationsNl::logListKept() const {
    return QStringLiteral("Nieuwe lijst niet geladen – de gecorrigeerde opmerkingen blijven behouden.");
}

// The format goes in brackets after the file: "keuze.txt" with the text of listFormatText gives
// "Geladen: keuze.txt (Tekstlijst)".
QString AppLocalizationsNl::logLoaded(const QString &file, const QString &format) const {
    return QStringLiteral("Geladen: ") + file + QStringLiteral(" (") + format + QStringLiteral(")");
}

QString AppLocalizationsNl::logNewerListFormat() const {
    return QStringLiteral("Deze lijst komt uit een nieuwere versie van Corvella. Ontbreekt er iets, werk "
                          "Corvella Desktop dan bij.");
}

QString AppLocalizationsNl::logNoList() const {
    return QStringLiteral("Geen selectielijst geladen.");
}

// Here the file system's rules on characters force the new name. logRenamed and logRenamedForeign
// cover names that are already taken, so the three texts give the user different reasons for a
// similar result.
QString AppLocalizationsNl::logNameAdjusted(const QString &name, const QString &savedAs) const {
    return QStringLiteral("Het bestandssysteem van het doel staat sommige tekens van ") + name +
           QStringLiteral(" niet toe – opgeslagen als ") + savedAs;
}

// Tells how earlier copies are recognised when the file system keeps no file times: by capture
// time and size. If that comparison changes, this sentence has to follow.
QString AppLocalizationsNl::logNoFileTimes(const QString &folder) const {
    return QStringLiteral("Het bestandssysteem van ") + folder +
           QStringLiteral(" bewaart geen bestandstijden: eerdere kopieën worden herkend aan opnametijd en grootte");
}

// "ascmhl" is the folder name set by the ASC MHL standard and must not be translated.
// writeReceiptHint names the same folder, so the user can look for it under that name.
QString AppLocalizationsNl::logNoReceipt(const QString &folder) const {
    return QStringLiteral("Geen ontvangstbewijs in ") + folder + QStringLiteral(": er is geen map ascmhl met hashlijsten.");
}

QString AppLocalizationsNl::logNotEnoughSpace(const QString &needed, const QString &available) const {
    return QStringLiteral("Te weinig ruimte in de doelmap: ") + needed +
           QStringLiteral(" nodig (inclusief reserve), ") + available +
           QStringLiteral(" vrij – niets gekopieerd.");
}

// The count is of photos whose capture time was read, and the text gives the purpose: telling
// files with the same name apart. "Opnametijd" becomes "Opnametijden" along with "foto's", so both
// ends of the sentence change.
QString AppLocalizationsNl::logPhotoTimesRead(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral(
            "Opnametijd gelezen uit 1 foto om bestanden met dezelfde naam te onderscheiden.");
    return QStringLiteral("Opnametijden gelezen uit ") + QString::number(count) +
           QStringLiteral(" foto's om bestanden met dezelfde naam te onderscheiden.");
}

QString AppLocalizationsNl::logNothingToCopy() const {
    return QStringLiteral("Geen passende bestanden – niets gekopieerd.");
}

QString AppLocalizationsNl::logReady() const {
    return QStringLiteral("Gereed. Open een selectielijst of sleep die naar het venster.");
}

QString AppLocalizationsNl::logReceiptFailed(const QString &reason) const {
    return QStringLiteral("Geen ontvangstbewijs geschreven: ") + reason;
}

QString AppLocalizationsNl::logReceiptWritten(const QString &path) const {
    return QStringLiteral("Ontvangstbewijs geschreven: ") + path;
}

// The action is the description of a step, placed after a colon: "Lijst leegmaken" gives "Opnieuw
// gedaan: Lijst leegmaken". logUndone is built the same way, so one description can serve both
// directions.
QString AppLocalizationsNl::logRedone(const QString &action) const {
    return QStringLiteral("Opnieuw gedaan: ") + action;
}

QString AppLocalizationsNl::logRemovedFile(const QString &file) const {
    return QStringLiteral("Verwijderd: ") + file;
}

QString AppLocalizationsNl::logRemovedRows(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Verwijderd: 1 rij");
    return QStringLiteral("Verwijderd: ") + QString::number(count) + QStringLiteral(" rijen");
}

QString AppLocalizationsNl::logRenamed(const QString &name) const {
    return QStringLiteral("Naam al in gebruik – opgeslagen als ") + name;
}

// States that the file already there is a different one, so it was kept and the copy got another
// name. logReplaced covers the other outcome, in which an earlier copy gave way.
QString AppLocalizationsNl::logRenamedForeign(const QString &name, const QString &savedAs) const {
    return QStringLiteral("Er staat al een ander bestand ") + name +
           QStringLiteral(" in de doelmap – opgeslagen als ") + savedAs;
}

QString AppLocalizationsNl::logReplaced(const QString &name) const {
    return QStringLiteral("Eerdere kopie vervangen: ") + name;
}

// The rows come as a ready-made list, and "de rijen" assumes at least two: "3, 7" gives "de rijen
// 3, 7 noemen…". The text also states the rule for merging: the one copy gets the highest number
// of stars and every comment.
QString AppLocalizationsNl::logRowsMerged(const QString &file, const QString &rows) const {
    return file + QStringLiteral(": de rijen ") + rows +
           QStringLiteral(" noemen dezelfde foto met verschillende sterren of opmerkingen – de ene kopie krijgt de meeste sterren en elke opmerking");
}

QString AppLocalizationsNl::logRowsRecognized(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 rij herkend.");
    return QString::number(count) + QStringLiteral(" rijen herkend.");
}

QString AppLocalizationsNl::logSearchingCard() const {
    return QStringLiteral("Kaart doorzoeken…");
}

QString AppLocalizationsNl::logSearchingCardRecursive() const {
    return QStringLiteral("Kaart en submappen doorzoeken…");
}

// The harmless counterpart of logRowsMerged: the rows agree in stars and comment, so one copy
// serves them all and nothing has to be combined.
QString AppLocalizationsNl::logRowsRepeated(const QString &file, const QString &rows) const {
    return file + QStringLiteral(": de rijen ") + rows +
           QStringLiteral(" noemen dezelfde foto met dezelfde sterren en opmerking – één kopie dient ze allemaal");
}

// Says that nothing was found at the top level and that the search widens to the subfolders. "die
// wordt" and "die worden" refer back to the noun, so verb and noun have to change together.
QString AppLocalizationsNl::logSearchingSubfolders(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Bovenaan niets gevonden, maar wel 1 submap – die wordt ook doorzocht.");
    return QStringLiteral("Bovenaan niets gevonden, maar wel ") + QString::number(count) +
           QStringLiteral(" submappen – die worden ook doorzocht.");
}

QString AppLocalizationsNl::logSidecarFailed(const QString &reason) const {
    return QStringLiteral("XMP-sidecarbestand niet geschreven: ") + reason;
}

// The name stands after "een ander" and is that of the existing file, which is left as it was. No
// sidecar is written in that case, so the stars and comment don't reach a separate file.
QString AppLocalizationsNl::logSidecarKept(const QString &name) const {
    return QStringLiteral("Er staat al een ander ") + name +
           QStringLiteral(" in de doelmap – ongewijzigd gelaten, geen XMP-sidecarbestand geschreven");
}

// Covers the source file lying in the target folder already: copying is skipped and the original
// stays untouched. The file name opens the line, followed directly by the colon.
QString AppLocalizationsNl::logSkippedSourceFolder(const QString &file) const {
    return file +
           QStringLiteral(": staat al in de doelmap – overgeslagen, het origineel blijft onaangeroerd.");
}

QString AppLocalizationsNl::logSourceInBackup() const {
    return QStringLiteral("De geheugenkaart staat in de back-upmap. Kies een andere back-upmap – niets gekopieerd.");
}

// The card lies inside the target folder here; logTargetIsSource covers the target folder being
// the card or lying on it. The user is told to choose another target in both, but the reason
// differs.
QString AppLocalizationsNl::logSourceInTarget() const {
    return QStringLiteral(
        "De geheugenkaart staat in de doelmap. Kies een andere doelmap – niets gekopieerd.");
}

QString AppLocalizationsNl::logTargetIsSource() const {
    return QStringLiteral("De doelmap is de geheugenkaart zelf of staat erop. Kies een doelmap buiten de "
                          "kaart – niets gekopieerd.");
}

QString AppLocalizationsNl::logTargetBusy(const QString &folder) const {
    return QStringLiteral("Een andere import schrijft al naar de doelmap: ") + folder +
           QStringLiteral(" – wacht tot die klaar is of kies een andere map. Niets gekopieerd.");
}
// Meant for a loss during the import, so it says that copying stopped and not that nothing was
// copied, as some files may be there already. logTargetUnreachable makes no mention of a running
// copy.
QString AppLocalizationsNl::logTargetLost(const QString &folder) const {
    return QStringLiteral("De doelmap is tijdens het importeren verdwenen: ") + folder +
           QStringLiteral(
               " – is de schijf losgekoppeld, of de map verplaatst of verwijderd? Kopiëren gestopt.");
}
QString AppLocalizationsNl::logTargetNotWritable(const QString &folder) const {
    return QStringLiteral("Kan niet schrijven in de doelmap: ") + folder +
           QStringLiteral(" – controleer de toegangsrechten of kies een andere map.");
}

QString AppLocalizationsNl::logTargetUnreachable(const QString &folder) const {
    return QStringLiteral("Doelmap niet bereikbaar: ") + folder +
           QStringLiteral(" – is de schijf aangesloten?");
}

QString AppLocalizationsNl::logTitle() const {
    return QStringLiteral("Logboek");
}

QString AppLocalizationsNl::logUndone(const QString &action) const {
    return QStringLiteral("Ongedaan gemaakt: ") + action;
}

QString AppLocalizationsNl::logUnexpectedError(const QString &error) const {
    return QStringLiteral("Onverwachte fout: ") + error;
}

QString AppLocalizationsNl::logVerifyBusy(const QString &folder) const {
    return QStringLiteral("Er schrijft een import naar ") + folder + QStringLiteral(" – controleer de map als de import klaar is.");
}

// The full stop is a single char16_t and gives the same result as the QStringLiteral(".") in
// logFinished. Here too the summary must come without a closing full stop.
QString AppLocalizationsNl::logVerifyCancelled(const QString &summary) const {
    return QStringLiteral("Controle geannuleerd: ") + summary + u'.';
}

QString AppLocalizationsNl::logVerifyFinished(const QString &summary) const {
    return QStringLiteral("Controle klaar: ") + summary + u'.';
}

QString AppLocalizationsNl::logVerifyFolderMissing(const QString &folder) const {
    return QStringLiteral("Map niet beschikbaar: ") + folder + QStringLiteral(" – is de schijf aangesloten?");
}

QString AppLocalizationsNl::logVerifyHeader(const QString &folder) const {
    return folder + QStringLiteral(" wordt gecontroleerd met het ontvangstbewijs");
}

// The check itself can go on with a read-only folder; what is lost is the record, as the results
// aren't added to the receipt. The text must not suggest that the files weren't checked.
QString AppLocalizationsNl::logVerifyReadOnly(const QString &folder) const {
    return QStringLiteral("Kan niet schrijven naar ") + folder + QStringLiteral(": de resultaten worden niet aan het ontvangstbewijs toegevoegd.");
}

QString AppLocalizationsNl::logWithoutMetadata() const {
    return QStringLiteral("(zonder metadata)");
}

// Ends with a colon because something is to follow, as does markFoundTooltip. This text says that
// the user made the choice, while the other says merely that the file is on the card.
QString AppLocalizationsNl::markChosenTooltip() const {
    return QStringLiteral("Jouw keuze – wordt gekopieerd:");
}

QString AppLocalizationsNl::markCountsCaption() const {
    return QStringLiteral("Op de kaart:");
}

QString AppLocalizationsNl::markFoundTooltip() const {
    return QStringLiteral("Op de kaart – wordt gekopieerd:");
}

QString AppLocalizationsNl::memoryCard() const {
    return QStringLiteral("Geheugenkaart");
}

QString AppLocalizationsNl::menuChooseBackup() const {
    return QStringLiteral("Back-upmap kiezen…");
}

QString AppLocalizationsNl::menuChooseCard() const {
    return QStringLiteral("Geheugenkaart kiezen…");
}

// Matches chooseTargetPlaceholder word for word, though they are separate keys. Changing the name
// of the target folder means changing both, along with targetFolder and the log texts that say
// "doelmap".
QString AppLocalizationsNl::menuChooseTarget() const {
    return QStringLiteral("Doelmap kiezen…");
}

QString AppLocalizationsNl::menuClearList() const {
    return QStringLiteral("Lijst leegmaken");
}

QString AppLocalizationsNl::menuCloseWindow() const {
    return QStringLiteral("Sluit venster");
}

// The short imperative, as macOS uses in its Dutch Edit menu, next to "Knip", "Plak" and "Wijzig".
// Buttons elsewhere use the infinitive, for example "Deze kopiëren", so the two styles shouldn't
// be mixed.
QString AppLocalizationsNl::menuCopy() const {
    return QStringLiteral("Kopieer");
}

QString AppLocalizationsNl::menuCut() const {
    return QStringLiteral("Knip");
}

QString AppLocalizationsNl::menuEdit() const {
    return QStringLiteral("Wijzig");
}

QString AppLocalizationsNl::menuFile() const {
    return QStringLiteral("Archief");
}

QString AppLocalizationsNl::menuOpenList() const {
    return QStringLiteral("Selectielijst openen…");
}

QString AppLocalizationsNl::menuPaste() const {
    return QStringLiteral("Plak");
}

QString AppLocalizationsNl::menuRedo() const {
    return QStringLiteral("Opnieuw");
}

QString AppLocalizationsNl::menuRemoveSelection() const {
    return QStringLiteral("Geselecteerde rijen verwijderen");
}

QString AppLocalizationsNl::menuSelectAll() const {
    return QStringLiteral("Alles selecteren");
}

QString AppLocalizationsNl::menuStartImport() const {
    return QStringLiteral("Import starten");
}

// This word is quoted in clearListMessage as the way to get corrections back. Both must name the
// command identically.
QString AppLocalizationsNl::menuUndo() const {
    return QStringLiteral("Herstel");
}

QString AppLocalizationsNl::menuVerifyFolder() const {
    return QStringLiteral("Map controleren…");
}

QString AppLocalizationsNl::menuWindow() const {
    return QStringLiteral("Venster");
}

QString AppLocalizationsNl::open() const {
    return QStringLiteral("Openen");
}

// "gevonden" stays the same for one and for many, so no call to usesOneForm is needed: 1 and 5
// give "1 gevonden" and "5 gevonden". The same goes for markMissingCount and markSeveralCount.
QString AppLocalizationsNl::markFoundCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" gevonden");
}

QString AppLocalizationsNl::markMissingCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" niet op de kaart");
}

QString AppLocalizationsNl::markSeveralCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" te kiezen");
}

// There is just the plural "bestanden", so count must be at least 2, which fits several files with
// one name. It also states the default: the newest is copied unless the user chooses in the
// preview.
QString AppLocalizationsNl::markSeveralTooltip(qint64 count) const {
    return QString::number(count) + QStringLiteral(" bestanden met deze naam en niets onderscheidt ze – het nieuwste wordt gekopieerd tenzij je kiest in het voorbeeld.");
}

QString AppLocalizationsNl::openListTooltip(const QString &shortcut) const {
    return QStringLiteral("Selectielijst openen (") + shortcut + QStringLiteral(")");
}

QString AppLocalizationsNl::outcomeCancelled() const {
    return QStringLiteral("De import is vóór dit bestand geannuleerd.");
}

QString AppLocalizationsNl::outcomeChosenNewest() const {
    return QStringLiteral("Het nieuwste van bestanden met dezelfde naam – niets onderscheidde ze");
}

QString AppLocalizationsNl::outcomeCopied() const {
    return QStringLiteral("Gekopieerd");
}

// The count includes the chosen file: 3 means one taken out of three. outcomeChosenNewest says the
// same without a number.
QString AppLocalizationsNl::outcomeChosenAmong(qint64 count) const {
    return QStringLiteral("Gekozen uit ") + QString::number(count) + QStringLiteral(" – het nieuwste, niets onderscheidde ze");
}

QString AppLocalizationsNl::outcomeCopiedAs(const QString &name) const {
    return QStringLiteral("Gekopieerd als ") + name;
}

QString AppLocalizationsNl::outcomeCopiedRenamed() const {
    return QStringLiteral("Onder een andere naam gekopieerd");
}

QString AppLocalizationsNl::outcomeCountsCaption() const {
    return QStringLiteral("Items:");
}

// Reports a copy in the target folder without one in the backup folder. summaryDestinationOnly is
// the matching count for the closing line, so both should keep the same wording.
QString AppLocalizationsNl::outcomeDestinationOnly() const {
    return QStringLiteral("Alleen naar de doelmap gekopieerd");
}

QString AppLocalizationsNl::outcomeFiltered() const {
    return QStringLiteral("Overgeslagen door het waarderingsfilter");
}

QString AppLocalizationsNl::outcomeMissing() const {
    return QStringLiteral("Niet gevonden op de kaart");
}

QString AppLocalizationsNl::outcomeNotCopied() const {
    return QStringLiteral("Niet gekopieerd");
}

QString AppLocalizationsNl::outcomeVerified() const {
    return QStringLiteral("Teruggelezen van de schijf en gecontroleerd");
}

QString AppLocalizationsNl::outcomeWithoutMetadata() const {
    return QStringLiteral("Gekopieerd zonder sterren en opmerkingen");
}

QString AppLocalizationsNl::planChosen(const QString &file, qint64 count, const QString &folder,
                                       const QString &reason) const {
    // With "IMG_0012.JPG", 3, "100MSDCF" and the text of planReasonFileTime this gives
    // "IMG_0012.JPG: 3× aanwezig – gekozen uit 100MSDCF (bestandstijd past bij de opnametijd)".
    // The planReason texts start in lower case and have no full stop, so they fit inside the
    // brackets.
    return file + QStringLiteral(": ") + QString::number(count) +
           QStringLiteral("× aanwezig – gekozen uit ") + folder + QStringLiteral(" (") + reason +
           QStringLiteral(")");
}

// The row is printed without adding 1, so the caller has to pass the number the user sees and not
// an index counted from 0.
QString AppLocalizationsNl::outcomeMergedInto(qint64 row) const {
    return QStringLiteral("Samengevoegd in rij ") + QString::number(row);
}

// The offset must be in hours, since "uur" follows it and stays the same after any number: "2"
// gives "wijken 2 uur af". "wijken" and "af" form one verb split around the value, so both pieces
// have to be reworded together.
QString AppLocalizationsNl::planClockOffset(const QString &offset) const {
    return QStringLiteral("De bestanden op de kaart wijken ") + offset +
           QStringLiteral(
               " uur af van de opnametijden in de lijst (tijdzone of zomertijd) – wordt meegenomen.");
}

// The same finding as planClockOffset, but for the files of one camera, which matters when a card
// holds photos from several. The camera comes before the offset in both the parameters and the
// text.
QString AppLocalizationsNl::planCameraClockOffset(const QString &camera, const QString &offset) const {
    return QStringLiteral("De bestanden van ") + camera + QStringLiteral(" wijken ") + offset +
           QStringLiteral(
               " uur af van de opnametijden in de lijst (tijdzone of zomertijd) – wordt meegenomen.");
}

// Compares the capture times stored in the photos with the list, while planCameraClockOffset
// speaks of the files themselves. Exchanging these two texts would name the wrong source for the
// difference.
QString AppLocalizationsNl::planPhotoClockOffset(const QString &camera, const QString &offset) const {
    return QStringLiteral("De opnametijden in de foto's van ") + camera + QStringLiteral(" wijken ") +
           offset + QStringLiteral(" uur af van die in de lijst (tijdzone of zomertijd) – wordt meegenomen.");
}

// Here file is the entry that ends up without a photo, and name is the file name on the card whose
// every match already belongs to another entry. The line starts with "Ontbreekt", as planMissing
// does, because the result for this entry is the same.
QString AppLocalizationsNl::planFilesTaken(const QString &file, const QString &name) const {
    return QStringLiteral("Ontbreekt: ") + file + QStringLiteral(" – elke ") + name +
           QStringLiteral(" op de kaart hoort al bij een ander item van de lijst");
}

// Three values in the order they are shown: the entry, the file picked for it, and its folder. The
// bracketed note warns that the name was the sole evidence, as there was no capture time to
// compare.
QString AppLocalizationsNl::planMatchedByName(const QString &file, const QString &cameraFile,
                                              const QString &folder) const {
    return file + QStringLiteral(": ") + cameraFile + QStringLiteral(" uit ") + folder +
           QStringLiteral(" alleen op naam gekozen (geen opnametijd om te vergelijken)");
}

QString AppLocalizationsNl::planMissing(const QString &file) const {
    return QStringLiteral("Ontbreekt: ") + file;
}

// The mode is set in ‘ ’ and the formats present in brackets: "a.jpg", "Alleen RAW" and "JPG" give
// "a.jpg: geen passend formaat voor ‘Alleen RAW’ (aanwezig: JPG)". The photo is thus on the card,
// and the copy mode rules it out.
QString AppLocalizationsNl::planNoMatchingFormat(const QString &file, const QString &mode,
                                                 const QString &available) const {
    return file + QStringLiteral(": geen passend formaat voor ‘") + mode + QStringLiteral("’ (aanwezig: ") +
           available + QStringLiteral(")");
}

// Shows a time without a date, so it is clear only where the day is the same.
// planOnlyOtherShotOnDate adds the day for other cases and takes the date before the time; both
// are strings, so a swap wouldn't be caught.
QString AppLocalizationsNl::planOnlyOtherShot(const QString &file, const QString &time) const {
    return QStringLiteral("Ontbreekt: ") + file +
           QStringLiteral(" – op de kaart staat alleen de opname met dezelfde naam van ") + time;
}

QString AppLocalizationsNl::planOnlyOtherShotOnDate(const QString &file, const QString &date,
                                                    const QString &time) const {
    return QStringLiteral("Ontbreekt: ") + file +
           QStringLiteral(" – op de kaart staat alleen de opname met dezelfde naam van ") + date +
           QStringLiteral(" om ") + time;
}

QString AppLocalizationsNl::photoFileDamaged() const {
    return QStringLiteral("het fotobestand lijkt beschadigd");
}

QString AppLocalizationsNl::planReasonFileTime() const {
    return QStringLiteral("bestandstijd past bij de opnametijd");
}

QString AppLocalizationsNl::planReasonClosestTime() const {
    return QStringLiteral("dichtstbijzijnde bestandstijd");
}

QString AppLocalizationsNl::planReasonPhotoTime() const {
    return QStringLiteral("opnametijd in de foto past");
}

QString AppLocalizationsNl::planReasonClosestPhotoTime() const {
    return QStringLiteral("dichtstbijzijnde opnametijd in de foto");
}

QString AppLocalizationsNl::planReasonNewest() const {
    return QStringLiteral("nieuwste bestand");
}

QString AppLocalizationsNl::planReasonYourChoice() const {
    return QStringLiteral("jouw keuze");
}

// Says that the file times don't fit the list and that files are matched by name instead. The
// question in brackets offers copying as a likely cause, as it can reset file times.
QString AppLocalizationsNl::planTimesUnreliable() const {
    return QStringLiteral("De tijden van de bestanden passen niet bij de opnametijden in de lijst "
                          "(gekopieerd?) – toewijzing op naam.");
}

QString AppLocalizationsNl::previewChooseAll() const {
    return QStringLiteral("Alle kopiëren");
}

// Promises a separate name for each file, so choosing all files with the same name doesn't make
// one overwrite another.
QString AppLocalizationsNl::previewChooseAllTooltip() const {
    return QStringLiteral("Elk wordt onder een eigen naam gekopieerd.");
}

QString AppLocalizationsNl::previewChooseThis() const {
    return QStringLiteral("Deze kopiëren");
}

QString AppLocalizationsNl::previewChosenMark() const {
    return QStringLiteral("Gekozen");
}

QString AppLocalizationsNl::previewNewestMark() const {
    return QStringLiteral("Nieuwste");
}

QString AppLocalizationsNl::previewNothing() const {
    return QStringLiteral("Selecteer een rij om de foto op de kaart te zien.");
}

QString AppLocalizationsNl::previewPlanning() const {
    return QStringLiteral("Zoeken op de kaart…");
}

QString AppLocalizationsNl::previewTitle() const {
    return QStringLiteral("Voorbeeld");
}

QString AppLocalizationsNl::previewToggleTooltip() const {
    return QStringLiteral("Voorbeeld van de geselecteerde rij tonen of verbergen");
}

QString AppLocalizationsNl::previewUnavailable() const {
    return QStringLiteral("Geen voorbeeld");
}

QString AppLocalizationsNl::ratingNone() const {
    return QStringLiteral("0 (geen)");
}

QString AppLocalizationsNl::ratingTitle() const {
    return QStringLiteral("Waardering");
}

QString AppLocalizationsNl::removeRows(qint64 count) const {
    // The singular leaves the number out altogether, "Rij verwijderen", whereas 4 gives "4 rijen
    // verwijderen". It works as a label for an action and so has no full stop.
    if (usesOneForm(count))
        return QStringLiteral("Rij verwijderen");
    return QString::number(count) + QStringLiteral(" rijen verwijderen");
}

QString AppLocalizationsNl::removeRowTooltip() const {
    return QStringLiteral("Rij uit de selectielijst verwijderen");
}

QString AppLocalizationsNl::replaceListConfirm() const {
    return QStringLiteral("Vervangen");
}

// Says that the corrections are lost once the new list loads and mentions no way back, unlike
// clearListMessage, which points to undo. The space ending the first literal separates "gaan" from
// "verloren".
QString AppLocalizationsNl::replaceListMessage() const {
    return QStringLiteral("Je hebt opmerkingen in de huidige selectielijst gecorrigeerd. Die correcties gaan "
                          "verloren als je de nieuwe lijst laadt.");
}

QString AppLocalizationsNl::replaceListTitle() const {
    return QStringLiteral("Lijst vervangen?");
}

QString AppLocalizationsNl::searchSubfolders() const {
    return QStringLiteral("Submappen doorzoeken");
}

// "DCIM" is the standard folder name on camera cards and must stay as it is. The path is an
// example in the text, not a place that is searched.
QString AppLocalizationsNl::searchSubfoldersTooltip() const {
    return QStringLiteral("Geheugenkaarten bewaren foto's in submappen, bijvoorbeeld DCIM/100MSDCF.");
}

// Adds the unit alone; dividing and rounding are the caller's job. The caller also chooses between
// this, sizeMegabytes and sizeKilobytes, so value and unit have to come from the same step.
QString AppLocalizationsNl::sizeGigabytes(const QString &value) const {
    return value + QStringLiteral(" GB");
}

QString AppLocalizationsNl::sizeKilobytes(const QString &value) const {
    return value + QStringLiteral(" KB");
}

QString AppLocalizationsNl::sizeMegabytes(const QString &value) const {
    return value + QStringLiteral(" MB");
}

// The missing items arrive as one string that is already joined, with its separators and any "en"
// included: "Geheugenkaart, Doelmap" gives "Nog nodig: Geheugenkaart, Doelmap".
QString AppLocalizationsNl::stillNeeded(const QString &items) const {
    return QStringLiteral("Nog nodig: ") + items;
}

QString AppLocalizationsNl::stopAndCloseConfirm() const {
    return QStringLiteral("Stoppen en sluiten");
}

QString AppLocalizationsNl::stopImportConfirm() const {
    return QStringLiteral("Import stoppen");
}

// Promises that copies already made are complete and that the rest won't be copied. Stopping must
// therefore leave no half-written file behind for this text to be true.
QString AppLocalizationsNl::stopImportMessage() const {
    return QStringLiteral(
        "De import loopt nog. De al gemaakte kopieën zijn volledig; de rest wordt niet gekopieerd.");
}

QString AppLocalizationsNl::stopImportTitle() const {
    return QStringLiteral("Import stoppen?");
}

QString AppLocalizationsNl::summaryAltered(qint64 count) const {
    // Both branches print the real number instead of a fixed 1, so the figure stays right for
    // whatever count usesOneForm accepts. Only "generatie" and "generaties" differ.
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" generatie van het ontvangstbewijs gewijzigd");
    return QString::number(count) + QStringLiteral(" generaties van het ontvangstbewijs gewijzigd");
}

QString AppLocalizationsNl::summaryBackup(qint64 count) const {
    return QString::number(count) + QStringLiteral(" in de back-upmap");
}

QString AppLocalizationsNl::summaryCopied(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 bestand gekopieerd");
    return QString::number(count) + QStringLiteral(" bestanden gekopieerd");
}

QString AppLocalizationsNl::summaryDestinationOnly(qint64 count) const {
    return QString::number(count) + QStringLiteral(" alleen in de doelmap");
}

QString AppLocalizationsNl::summaryDiffers(qint64 count) const {
    // Both branches return the same text, because "afwijkend" doesn't change with the number. A
    // wording with a noun would need two different forms here.
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" afwijkend");
    return QString::number(count) + QStringLiteral(" afwijkend");
}

QString AppLocalizationsNl::summaryFailed(qint64 count) const {
    return QString::number(count) + QStringLiteral(" mislukt");
}

QString AppLocalizationsNl::summaryFiltered(qint64 count) const {
    return QString::number(count) + QStringLiteral(" overgeslagen door het waarderingsfilter");
}

QString AppLocalizationsNl::summaryMissing(qint64 count) const {
    return QString::number(count) + QStringLiteral(" niet gevonden");
}

QString AppLocalizationsNl::summaryNotCopied(qint64 count) const {
    return QString::number(count) + QStringLiteral(" niet gekopieerd");
}

// The literal carries the 1 in the singular, unlike summaryVerified, which prints the count in
// both branches. The pieces have no full stop, so they can be strung together within a summary.
QString AppLocalizationsNl::summarySidecars(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 XMP-sidecarbestand");
    return QString::number(count) + QStringLiteral(" XMP-sidecarbestanden");
}

QString AppLocalizationsNl::summaryUnlisted(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" niet in het ontvangstbewijs");
    return QString::number(count) + QStringLiteral(" niet in het ontvangstbewijs");
}

QString AppLocalizationsNl::summaryVerified(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" bestand gecontroleerd");
    return QString::number(count) + QStringLiteral(" bestanden gecontroleerd");
}

QString AppLocalizationsNl::summaryWithoutMetadata(qint64 count) const {
    return QString::number(count) + QStringLiteral(" zonder sterren en opmerkingen");
}

QString AppLocalizationsNl::targetFolder() const {
    return QStringLiteral("Doelmap");
}

// "ongeveer" marks the value as an estimate. The count is in whole minutes, and rounding is done
// before the call; timeLeftSeconds takes over the same sentence with seconds.
QString AppLocalizationsNl::timeLeftMinutes(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Nog ongeveer 1 minuut");
    return QStringLiteral("Nog ongeveer ") + QString::number(count) + QStringLiteral(" minuten");
}

QString AppLocalizationsNl::timeLeftSeconds(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Nog ongeveer 1 seconde");
    return QStringLiteral("Nog ongeveer ") + QString::number(count) + QStringLiteral(" seconden");
}

// The label comes first, as Dutch puts the infinitive at the end: "EOS_DIGITAL" gives "EOS_DIGITAL
// gebruiken".
QString AppLocalizationsNl::useCard(const QString &label) const {
    return label + QStringLiteral(" gebruiken");
}

QString AppLocalizationsNl::verifyTitle() const {
    return QStringLiteral("Mapcontrole");
}

QString AppLocalizationsNl::writeReceipt() const {
    return QStringLiteral("Ontvangstbewijs schrijven");
}

QString AppLocalizationsNl::writeReceiptHint() const {
    return QStringLiteral("Een ASC MHL-hashlijst in de map ascmhl van de doelmap, die elk offloadprogramma kan controleren");
}

QString AppLocalizationsNl::writeSidecars() const {
    return QStringLiteral("Ook XMP-sidecarbestanden schrijven");
}

// Explains when the extra .xmp files are useful: for programs that read nothing but sidecars. It
// promises them beside each RAW file, so a change in which formats get one has to be reflected
// here.
QString AppLocalizationsNl::writeSidecarsHint() const {
    return QStringLiteral("Zet naast elk RAW-bestand een .xmp-bestand met sterren en opmerking – voor "
                          "programma's die alleen sidecarbestanden lezen. Lightroom heeft ze niet nodig.");
}

QString AppLocalizationsNl::writeSidecarsNeedsExifTool() const {
    return QStringLiteral("Vereist ExifTool.");
}
