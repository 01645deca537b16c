// Transcribed mechanically from the translation tables; a change to a key changes all six languages.

#include "l10n/app_localizations_languages.h"

// Supplies the Italian wording of the program's windows, menus, tooltips, log lines and import
// results. The methods hold no state of their own and depend on nothing but their arguments and
// the usesOneForm test, so they can be called in any order. Plain labels come back as fixed
// literals, while messages with values are joined from pieces with +, in the word order Italian
// needs, which is not always the parameter order. Several results are fragments without capital or
// full stop, shaped to be passed as the reason, format or summary of another message here. The
// locale name is taken by value and moved on to the base class.
AppLocalizationsIt::AppLocalizationsIt(QString localeName)
    : AppLocalizations(std::move(localeName)) {}

QString AppLocalizationsIt::attentionFilter(qint64 count) const {
    // The verb changes with the number as well as the noun would, so the two forms are whole
    // phrases: 1 gives "1 richiede attenzione", 4 gives "4 richiedono attenzione". The digit in
    // the first form is part of the literal, so that branch is right only while usesOneForm
    // accepts no count other than 1.
    if (usesOneForm(count))
        return QStringLiteral("1 richiede attenzione");
    // QString::number writes plain digits without thousands separators, so 12000 appears as
    // "12000". The space before the word belongs to the literal, because + adds none.
    return QString::number(count) + QStringLiteral(" richiedono attenzione");
}

QString AppLocalizationsIt::attentionFilterTooltip() const {
    return QStringLiteral("Mostra solo le righe che richiedono attenzione");
}

QString AppLocalizationsIt::backupFolder() const {
    return QStringLiteral("Cartella di backup");
}

QString AppLocalizationsIt::badgeRaw() const {
    // RAW is the same in Italian, as are JPG, HEIF and XMP in the texts below; the copy mode names
    // and hints rely on this spelling.
    return QStringLiteral("RAW");
}

QString AppLocalizationsIt::brandSubtitle() const {
    return QStringLiteral("Desktop · Importa la selezione");
}

QString AppLocalizationsIt::cancel() const {
    // The same word as menuUndo, since Italian uses "Annulla" both for dismissing a dialog and for
    // taking back an edit. The two keys stay separate so that either can be reworded alone.
    return QStringLiteral("Annulla");
}

QString AppLocalizationsIt::cardFileChanged() const {
    // A lower-case clause without a full stop, so it can follow a colon or a dash in a longer
    // message. A capital or a closing point would show up in the middle of that line.
    return QStringLiteral("il file della scheda è cambiato durante la copia");
}

QString AppLocalizationsIt::cardReadsDiffer() const {
    // Names both the card and the reader as possible causes, because two differing reads alone
    // cannot tell which of them is at fault.
    return QStringLiteral("la scheda ha restituito dati diversi in due letture: la scheda o il lettore potrebbero essere difettosi");
}

QString AppLocalizationsIt::cardRemoved() const {
    return QStringLiteral("La scheda è stata rimossa");
}

QString AppLocalizationsIt::checkAgain() const {
    return QStringLiteral("Verifica di nuovo");
}

QString AppLocalizationsIt::checkImageDataDiffers() const {
    return QStringLiteral("i suoi dati d’immagine differiscono da quelli del file della scheda");
}

QString AppLocalizationsIt::checkIncomplete() const {
    return QStringLiteral("il file è incompleto");
}

QString AppLocalizationsIt::checkMetadataDiffers() const {
    // Concerns stars and note that could be read back but differ from what was written;
    // checkMetadataUnreadable covers the case where reading them back failed. The two must stay
    // distinct for the log to tell them apart.
    return QStringLiteral("le stelle e la nota rilette non sono quelle scritte");
}

QString AppLocalizationsIt::backupSidecarTaken(const QString &name) const {
    // Fits as the reason of logBackupFailed: with a sidecar name such as "A.xmp" the line ends "–
    // nella cartella di backup c'è già un altro A.xmp". The literal keeps its trailing space so
    // the name does not run into "altro".
    return QStringLiteral("nella cartella di backup c'è già un altro ") + name;
}

QString AppLocalizationsIt::checkMetadataUnreadable(const QString &reason) const {
    // The closing bracket is a single UTF-16 character appended to the string, matching the
    // bracket opened in the literal. An empty reason would leave "()" behind, as nothing here
    // drops the brackets.
    return QStringLiteral("impossibile rileggere le stelle e la nota (") + reason + u')';
}

QString AppLocalizationsIt::choose() const {
    return QStringLiteral("Scegli");
}

QString AppLocalizationsIt::chooseBackupPlaceholder() const {
    return QStringLiteral("Facoltativo: una seconda copia di ogni foto…");
}

QString AppLocalizationsIt::chooseCardPlaceholder() const {
    return QStringLiteral("Scegli scheda o cartella…");
}

QString AppLocalizationsIt::chooseTargetPlaceholder() const {
    return QStringLiteral("Scegli cartella di destinazione…");
}

QString AppLocalizationsIt::clear() const {
    return QStringLiteral("Svuota");
}

QString AppLocalizationsIt::clearBackupFolder() const {
    return QStringLiteral("Nessuna cartella di backup");
}

QString AppLocalizationsIt::clearListMessage() const {
    // The two quoted pieces are joined by the compiler with nothing between them, so the space
    // after "elenco" at the end of the first is what separates the words. The text also tells the
    // user that "Annulla" brings the corrections back, so that word has to match the label from
    // menuUndo.
    return QStringLiteral("Hai corretto delle note nell'elenco di selezione attuale. Svuotando l'elenco "
                          "spariscono anche queste correzioni (Annulla le ripristina).");
}

QString AppLocalizationsIt::clearListTitle() const {
    return QStringLiteral("Svuotare l'elenco?");
}

QString AppLocalizationsIt::columnAuthor() const {
    return QStringLiteral("Autore");
}

QString AppLocalizationsIt::columnCaptured() const {
    return QStringLiteral("Scatto");
}

QString AppLocalizationsIt::columnComment() const {
    // "Nota" is the Italian term for a comment throughout: editComment, logCommentChanged, the
    // ExifTool messages and the sidecar hint use it too. Changing it here alone would leave the
    // column and the messages naming the same thing differently.
    return QStringLiteral("Nota");
}

QString AppLocalizationsIt::columnFile() const {
    return QStringLiteral("File");
}

QString AppLocalizationsIt::columnStars() const {
    return QStringLiteral("Stelle");
}

QString AppLocalizationsIt::copyingFiles(qint64 done, qint64 total) const {
    // The form is chosen by the total and not by the number done, because the noun belongs to the
    // total. "File" has the same singular and plural in Italian, so both branches read alike: 3
    // and 12 give "3 di 12 file", 0 and 1 give "0 di 1 file".
    if (usesOneForm(total))
        return QString::number(done) + QStringLiteral(" di ") + QString::number(total) +
               QStringLiteral(" file");
    return QString::number(done) + QStringLiteral(" di ") + QString::number(total) + QStringLiteral(" file");
}

QString AppLocalizationsIt::copyingProgress(const QString &percent) const {
    // No percent sign is added here, so the argument has to carry its own: "42 %" gives "Copia in
    // corso… 42 %".
    return QStringLiteral("Copia in corso… ") + percent;
}

QString AppLocalizationsIt::copyModeAuto() const {
    // States the preference that copyModeAutoHint spells out: RAW when there is one, otherwise
    // JPG. The two texts describe one rule and have to change together.
    return QStringLiteral("Auto (prima RAW)");
}

QString AppLocalizationsIt::copyModeAutoHint() const {
    return QStringLiteral("RAW se presente, altrimenti JPG");
}

QString AppLocalizationsIt::copyModeBoth() const {
    return QStringLiteral("RAW + JPG");
}

QString AppLocalizationsIt::copyModeBothHint() const {
    return QStringLiteral("RAW e JPG della stessa foto");
}

QString AppLocalizationsIt::copyModeImageOnly() const {
    return QStringLiteral("Solo JPG");
}

QString AppLocalizationsIt::copyModeImageOnlyHint() const {
    // The hint is wider than the mode's name: copyModeImageOnly says JPG, while HEIF files are
    // included as well. Shortening the hint would hide that from the user.
    return QStringLiteral("Solo JPG o HEIF");
}

QString AppLocalizationsIt::copyModeRawOnly() const {
    return QStringLiteral("Solo RAW");
}

QString AppLocalizationsIt::copyModeRawOnlyHint() const {
    return QStringLiteral("Solo il file RAW di ogni foto");
}

QString AppLocalizationsIt::copyModeTitle() const {
    return QStringLiteral("Modalità di copia");
}

QString AppLocalizationsIt::copySpeed(const QString &value) const {
    // The number arrives as finished text, so rounding and the decimal separator are settled
    // before the call; only the unit is added. "85,3" becomes "85,3 MB/s".
    return value + QStringLiteral(" MB/s");
}

QString AppLocalizationsIt::copyReadBackDiffers() const {
    // The comparison described is between the disk and what was written to it, which is why the
    // drive or its connection is blamed and not the card. cardReadsDiffer is the counterpart for
    // the reading side.
    return QStringLiteral("La copia riletta dal disco differisce da quanto scritto: l’unità o il suo collegamento potrebbero essere difettosi");
}

QString AppLocalizationsIt::editComment() const {
    return QStringLiteral("Modifica nota");
}

QString AppLocalizationsIt::editCommentTooltip() const {
    return QStringLiteral("Fai doppio clic su una nota per correggerla");
}

QString AppLocalizationsIt::ejectWhenDone() const {
    return QStringLiteral("Espelli la scheda al termine");
}

QString AppLocalizationsIt::emptyFormats() const {
    // Lists the same three formats as errorDropNotAList. A new list format has to be added to
    // both, or the empty view and the drop error would contradict each other.
    return QStringLiteral("TXT, CSV o JSON da Corvella");
}

QString AppLocalizationsIt::emptyHint() const {
    return QStringLiteral("Trascina qui un elenco o fai clic per aprirlo.");
}

QString AppLocalizationsIt::emptyTitle() const {
    return QStringLiteral("Nessun elenco di selezione caricato");
}

QString AppLocalizationsIt::entryCount(qint64 count) const {
    // Italian "voce" becomes "voci", so the noun needs both forms. There is no separate text for
    // zero; whichever form usesOneForm selects is used.
    if (usesOneForm(count))
        return QStringLiteral("1 voce");
    return QString::number(count) + QStringLiteral(" voci");
}

QString AppLocalizationsIt::errorDropNotAList() const {
    return QStringLiteral("Si possono trascinare solo elenchi di selezione (TXT, CSV, JSON).");
}

QString AppLocalizationsIt::errorListTooLarge(const QString &size) const {
    // The size must already include its unit, as sizeMegabytes returns it: "12 MB" gives "(12
    // MB)." at the end. The last literal closes the bracket before the full stop.
    return QStringLiteral("Il file è troppo grande per un elenco di selezione (") + size +
           QStringLiteral(").");
}

QString AppLocalizationsIt::errorListUnreadable(const QString &error) const {
    return QStringLiteral("Impossibile leggere l'elenco (") + error + QStringLiteral(").");
}

QString AppLocalizationsIt::errorNoRowsRecognized() const {
    // Speaks of rows and fits lists read line by line, whereas errorNotASelectionList speaks of a
    // JSON file as a whole. Keeping them apart tells the user whether the content or the kind of
    // file was not recognised.
    return QStringLiteral("Nessuna riga riconosciuta – non è un elenco di selezione di Corvella.");
}

QString AppLocalizationsIt::errorNotAFile() const {
    // One sentence covers folders, devices and pipes, so the caller need not say which was met.
    // What they share is that they are not regular files and are refused as a list.
    return QStringLiteral(
        "È una cartella, un dispositivo o una pipe, non un file – non si può leggere come elenco.");
}

QString AppLocalizationsIt::errorNotASelectionList() const {
    return QStringLiteral("Questo file JSON non è un elenco di selezione di Corvella.");
}

QString AppLocalizationsIt::exifToolExitCode(qint64 code) const {
    // The code is shown as a plain decimal number, with a minus sign if it is negative. The phrase
    // has no full stop and can follow the "ExifTool: " prefix of logExifToolError.
    return QStringLiteral("Codice di errore ") + QString::number(code);
}

QString AppLocalizationsIt::exifToolMissing() const {
    return QStringLiteral("ExifTool mancante – stelle e note non verranno scritte.");
}

QString AppLocalizationsIt::exifToolReady(const QString &version) const {
    // The version is inserted as text and not parsed. This is the status wording for a usable
    // tool; logExifToolFound says in the log that it was found.
    return QStringLiteral("ExifTool ") + version + QStringLiteral(" pronto");
}

QString AppLocalizationsIt::exifToolRefusedCharacter(const QString &character) const {
    // The guillemets set the character off from the sentence, which keeps a space or a comma
    // visible. The clause starts with a verb and needs ExifTool named before it, as
    // logExifToolError does: "ExifTool: non accetta «…» nel nome del file".
    return QStringLiteral("non accetta «") + character + QStringLiteral("» nel nome del file");
}

QString AppLocalizationsIt::exifToolRefusedLineBreak() const {
    // A line break gets its own sentence because placing it between guillemets, as
    // exifToolRefusedCharacter does, would show nothing readable and split the message over two
    // lines.
    return QStringLiteral("non accetta un a capo nel nome del file");
}

QString AppLocalizationsIt::exifToolSearching() const {
    return QStringLiteral("Ricerca di ExifTool…");
}

QString AppLocalizationsIt::exifToolStoppedBySignal(qint64 signal) const {
    // Lower-case clause with the signal number in digits; signal 9 gives "interrotto dal segnale
    // 9". It is kept apart from exifToolExitCode because a process ended by a signal did not
    // return an exit code of its own.
    return QStringLiteral("interrotto dal segnale ") + QString::number(signal);
}

QString AppLocalizationsIt::exifToolTimedOut(qint64 seconds) const {
    // The unit is the symbol "s", which does not change with the number, so no plural test is
    // needed: 1 gives "nessuna risposta dopo 1 s" and 30 gives "nessuna risposta dopo 30 s".
    return QStringLiteral("nessuna risposta dopo ") + QString::number(seconds) + QStringLiteral(" s");
}

QString AppLocalizationsIt::formatNotWritable() const {
    // Tells the user two things: the copy equals the card's file unchanged, and the stars and note
    // are carried by the XMP file beside it. The second half is true only when such a file is
    // written for that format.
    return QStringLiteral("ExifTool non sa scrivere questo formato di file, quindi la copia è il file della scheda invariato; i file XMP affiancati portano stelle e nota per questi file");
}

QString AppLocalizationsIt::importButton() const {
    return QStringLiteral("Importa");
}

QString AppLocalizationsIt::keepCopying() const {
    // Says what goes on rather than "Annulla", which beside a question about stopping the import
    // could be read as cancelling the import itself.
    return QStringLiteral("Continua a copiare");
}

QString AppLocalizationsIt::listFormatText() const {
    // Usable as the format argument of logLoaded, giving for example "Caricato: lista.txt (Elenco
    // di testo)".
    return QStringLiteral("Elenco di testo");
}

QString AppLocalizationsIt::listTitle() const {
    return QStringLiteral("Elenco di selezione");
}

QString AppLocalizationsIt::listTypeLabel() const {
    return QStringLiteral("Elenchi di selezione");
}

QString AppLocalizationsIt::logBackupIsSource() const {
    // Covers a backup folder that is the card or lies on it; logSourceInBackup covers the reverse,
    // a card lying inside the backup folder. Both end by saying that nothing was copied, so they
    // hold only before the first file is written.
    return QStringLiteral("La cartella di backup è la scheda di memoria stessa o si trova su di essa. Scegli una cartella di backup fuori dalla scheda – non è stato copiato nulla.");
}

QString AppLocalizationsIt::logBackupOverlapsTarget() const {
    // Names all three overlaps in one sentence: the same folder, a folder inside the destination,
    // and a folder containing it. The user gets the same advice in each case, so the caller need
    // not tell them apart.
    return QStringLiteral("La cartella di backup deve essere una cartella a sé: né la cartella di destinazione, né una cartella al suo interno o che la contiene. Scegli un'altra cartella di backup – non è stato copiato nulla.");
}

QString AppLocalizationsIt::logBackupSameDrive() const {
    // A warning and not a refusal: unlike the neighbouring backup messages, it neither asks for
    // another folder nor says that nothing was copied. Two copies on one drive are lost together
    // if that drive fails.
    return QStringLiteral("La cartella di backup si trova sulla stessa unità della cartella di destinazione: la seconda copia non protegge dalla perdita di quell'unità.");
}

QString AppLocalizationsIt::logCancelledDuringSearch() const {
    // True only while no file has been copied. Once copying has begun, logCancelledFinished is the
    // fitting text, since it carries a summary of what was done.
    return QStringLiteral("Annullato – non è stato ancora copiato nulla.");
}

QString AppLocalizationsIt::logBackupBusy(const QString &folder) const {
    // Waiting is offered beside choosing another folder, because the obstacle is another import
    // still writing there and goes away when that one ends. The closing sentence requires that the
    // check comes before any copying.
    return QStringLiteral("Un'altra importazione sta scrivendo nella cartella di backup: ") + folder + QStringLiteral(" – attendi che finisca o scegli un'altra cartella. Non è stato copiato nulla.");
}

QString AppLocalizationsIt::logBackupFailed(const QString &file, const QString &reason) const {
    // The reason stands at the end after a dash and should be a clause without its own full stop.
    // The line stresses that the copy in the destination exists, so a failed backup is not
    // mistaken for a failed import.
    return file + QStringLiteral(": copiato solo nella cartella di destinazione – ") + reason;
}

QString AppLocalizationsIt::logBackupLost(const QString &folder) const {
    // Losing the backup folder stops only the backups, and the message says that copies to the
    // destination go on. logTargetLost is the opposite case and reports the copying as stopped.
    return QStringLiteral("La cartella di backup non c'è più o è stata sostituita: ") + folder + QStringLiteral(" – nessun'altra copia di backup; le copie nella cartella di destinazione proseguono.");
}

QString AppLocalizationsIt::logBackupNotEnoughSpace(const QString &needed, const QString &available) const {
    // Both amounts are finished texts with their units. The needed amount includes a reserve,
    // which the bracket says so that the figure can exceed the plain sum of the files without
    // puzzling the user.
    return QStringLiteral("Spazio insufficiente nella cartella di backup: servono ") + needed + QStringLiteral(" (riserva inclusa), liberi ") + available + QStringLiteral(" – non è stato copiato nulla.");
}

QString AppLocalizationsIt::logBackupNotWritable(const QString &folder) const {
    return QStringLiteral("Impossibile scrivere nella cartella di backup: ") + folder + QStringLiteral(" – controlla i permessi o scegli un'altra cartella.");
}

QString AppLocalizationsIt::logBackupPlan(const QString &folder) const {
    // Tells where the second copy comes from: it is made from the copy in the destination, not
    // from the card, and then read back. The verified message for backups compares against that
    // same copy, so the two texts must agree.
    return QStringLiteral("Una seconda copia di ciascuno nella cartella di backup ") + folder + QStringLiteral(", fatta dalla copia nella destinazione e riletta");
}

QString AppLocalizationsIt::logBackupReplaced(const QString &name) const {
    return QStringLiteral("Copia precedente sostituita nella cartella di backup: ") + name;
}

QString AppLocalizationsIt::logBackupSavedAs(const QString &name, const QString &savedAs) const {
    // The name appears first as the file that was already there, then the new name under which the
    // backup was saved. Swapping the arguments would still compile, since both are strings, but
    // would report the wrong file as occupied.
    return QStringLiteral("Nella cartella di backup c'è già un altro file ") + name + QStringLiteral(" – copia di backup salvata come ") + savedAs;
}

QString AppLocalizationsIt::logBackupUnreachable(const QString &folder) const {
    return QStringLiteral("Cartella di backup non raggiungibile: ") + folder + QStringLiteral(" – l'unità è collegata?");
}

QString AppLocalizationsIt::logBackupVerified(qint64 count) const {
    // Noun, participle, verb and possessive all change with the number ("riletta dal suo disco,
    // corrisponde" against "rilette dal loro disco, corrispondono"), so the sentences are written
    // out twice. The comparison named is with the copy in the destination, not with the card.
    return usesOneForm(count) ? QStringLiteral("1 copia di backup verificata: riletta dal suo disco, corrisponde alla copia nella destinazione")
                              : QString::number(count) + QStringLiteral(" copie di backup verificate: rilette dal loro disco, corrispondono alle copie nella destinazione");
}

QString AppLocalizationsIt::logCancelledFinished(const QString &summary) const {
    // The full stop is added here, so the summary must come without one: "3 file copiati" gives
    // "Annullato: 3 file copiati.". logUndone starts with the same word but reports an edit taken
    // back, and adds no stop.
    return QStringLiteral("Annullato: ") + summary + QStringLiteral(".");
}

QString AppLocalizationsIt::logCardEmpty() const {
    return QStringLiteral("Nessun file trovato sulla scheda.");
}

QString AppLocalizationsIt::logCardEjected(const QString &label) const {
    // The label opens the sentence and "rimossa" is feminine, agreeing with "scheda". With a label
    // "EOS" it reads "EOS può essere rimossa".
    return label + QStringLiteral(" può essere rimossa");
}

QString AppLocalizationsIt::logCardInserted(const QString &label, const QString &folder) const {
    return QStringLiteral("Scheda di memoria inserita: ") + label + QStringLiteral(" in ") + folder;
}

QString AppLocalizationsIt::logCardNotFound(const QString &folder) const {
    return QStringLiteral("Scheda di memoria non trovata: ") + folder;
}

QString AppLocalizationsIt::logCardReadRetry() const {
    // Promises one further copy from the card, "ancora una volta", so the sentence is accurate
    // only if a single retry follows. cardReadsDiffer words the outcome when reads keep
    // disagreeing.
    return QStringLiteral("la copia non corrisponde al file della scheda: viene copiata ancora una volta dalla scheda");
}

QString AppLocalizationsIt::logChainMissing() const {
    // Says that the generations cannot be checked, which is weaker than saying they were changed.
    // A missing chain file proves neither, and logGenerationAltered is reserved for a change that
    // was found.
    return QStringLiteral("La ricevuta non ha un file di catena: non si può controllare se le sue generazioni sono cambiate.");
}

QString AppLocalizationsIt::logCardRemoved(const QString &label) const {
    return QStringLiteral("La scheda di memoria ") + label + QStringLiteral(" è stata rimossa");
}

QString AppLocalizationsIt::logChainUnreadable(const QString &reason) const {
    // Reaches the same conclusion as logChainMissing, but for a chain file that exists and could
    // not be read. The reason stands in brackets, so it should not end with a full stop.
    return QStringLiteral("Il file di catena della ricevuta non è leggibile (") + reason + QStringLiteral("): non si può controllare se le sue generazioni sono cambiate.");
}

QString AppLocalizationsIt::logChooseCardFirst() const {
    return QStringLiteral("Scegli prima la scheda di memoria.");
}

QString AppLocalizationsIt::logChooseTargetFirst() const {
    return QStringLiteral("Scegli prima la cartella di destinazione.");
}

QString AppLocalizationsIt::logCopyReadBackRetry() const {
    // Differs from logCardReadRetry in where the mismatch was seen: here the disk gave back
    // something other than what was written. In both cases the remedy named is another copy from
    // the card.
    return QStringLiteral("la copia riletta dal disco differisce da quanto scritto: viene copiata ancora una volta dalla scheda");
}

QString AppLocalizationsIt::logDryRunSpaceUnknown() const {
    // Uses the conditional because a dry run only describes what an import would do. It also tells
    // the user that the import itself would go ahead without a space check in this situation.
    return QStringLiteral(
        "Non è stato possibile determinare lo spazio libero; l'importazione non lo verificherebbe.");
}

QString AppLocalizationsIt::logCommentChanged(const QString &file) const {
    // File names are joined with + and not inserted through placeholders, so a name containing
    // "%1" is shown as it stands instead of being taken for a marker to replace.
    return QStringLiteral("Nota modificata: ") + file;
}

QString AppLocalizationsIt::logCommentChangedWithSiblings(const QString &file, qint64 count) const {
    // The count is of the other files that share the name and excludes the one already named. With
    // 1 the text ends "(e 1 file con lo stesso nome)", with 2 "(e 2 file con lo stesso nome)";
    // counting the named file too would overstate it by one.
    if (usesOneForm(count))
        return QStringLiteral("Nota modificata: ") + file + QStringLiteral(" (e 1 file con lo stesso nome)");
    return QStringLiteral("Nota modificata: ") + file + QStringLiteral(" (e ") + QString::number(count) +
           QStringLiteral(" file con lo stesso nome)");
}

QString AppLocalizationsIt::logCopiesVerified(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 copia verificata: riletta dal disco, corrisponde a quanto scritto");
    // The verification described compares the data read back from disk with what was written, and
    // the participles are feminine plural to agree with "copie".
    return QString::number(count) + QStringLiteral(" copie verificate: rilette dal disco, corrispondono a quanto scritto");
}

QString AppLocalizationsIt::logCopyNotKept(const QString &reason) const {
    // The reason is a lower-case clause about the copy made with ExifTool, such as the text of
    // checkMetadataDiffers. Only that copy is said to be discarded, not the card's file.
    return QStringLiteral("La copia di ExifTool viene scartata: ") + reason;
}

QString AppLocalizationsIt::logCopyPlan(qint64 count, const QString &size, const QString &folder) const {
    if (usesOneForm(count))
        return QStringLiteral("1 file (") + size + QStringLiteral(") in ") + folder;
    // Differs from the single form only in the number, as "file" does not change: 12, "340 MB" and
    // "/foto" give "12 file (340 MB) in /foto". The size must bring its unit along.
    return QString::number(count) + QStringLiteral(" file (") + size + QStringLiteral(") in ") + folder;
}

QString AppLocalizationsIt::logDryRunCopy(const QString &card, const QString &copy) const {
    return card + QStringLiteral(" → ") + copy;
}

QString AppLocalizationsIt::logDryRunCreatesTarget(const QString &folder) const {
    return QStringLiteral("La cartella di destinazione non esiste ancora; l'importazione la creerebbe: ") +
           folder;
}

QString AppLocalizationsIt::logDryRunFinished(qint64 count, const QString &size,
                                              const QString &folder) const {
    // The verb depends on the count although the size stands between them, so each form is a
    // complete sentence: "verrebbe copiato" for one, "verrebbero copiati" for more. A singular
    // verb pasted after a plural number would be plainly wrong in Italian.
    if (usesOneForm(count))
        return QStringLiteral("Prova a vuoto: 1 file (") + size + QStringLiteral(") verrebbe copiato in ") +
               folder + QStringLiteral(" – non è stato scritto nulla.");
    return QStringLiteral("Prova a vuoto: ") + QString::number(count) + QStringLiteral(" file (") + size +
           QStringLiteral(") verrebbero copiati in ") + folder +
           QStringLiteral(" – non è stato scritto nulla.");
}

QString AppLocalizationsIt::logDryRunHeader(const QString &time) const {
    return QStringLiteral("--- Prova a vuoto ") + time + QStringLiteral(" ---");
}

QString AppLocalizationsIt::logDryRunNameTaken(const QString &name) const {
    // Explains both possible results of a name already in use: an earlier copy of the same photo
    // would be replaced, while any other file stays and the new copy gets a number. After a real
    // import these become logReplaced and logRenamedForeign. The literal starts with a space
    // because the name comes before it.
    return name + QStringLiteral(
                      " è già nella cartella di destinazione: una copia precedente di questa foto verrebbe "
                      "sostituita, qualsiasi altro file mantenuto e la copia numerata");
}

QString AppLocalizationsIt::logDryRunSpace(const QString &needed, const QString &available) const {
    // The free space is printed first although it is the second parameter. With "2 GB" needed and
    // "50 GB" available the line is "Spazio libero: 50 GB, necessari 2 GB (riserva inclusa)";
    // swapped arguments would compile and state the reverse.
    return QStringLiteral("Spazio libero: ") + available + QStringLiteral(", necessari ") + needed +
           QStringLiteral(" (riserva inclusa)");
}

QString AppLocalizationsIt::logEjectFailed(const QString &label, const QString &reason) const {
    return QStringLiteral("Impossibile espellere ") + label + QStringLiteral(": ") + reason;
}

QString AppLocalizationsIt::logExifToolError(const QString &reason) const {
    return QStringLiteral("ExifTool: ") + reason;
}

QString AppLocalizationsIt::logExifToolFailed(const QString &reason) const {
    // Adds the consequence that logExifToolError leaves out: the file was copied, but without its
    // metadata. It therefore fits only when a copy without stars and note really remains.
    return QStringLiteral("ExifTool: ") + reason + QStringLiteral(" – file copiato senza metadati");
}

QString AppLocalizationsIt::logExifToolFound(const QString &version) const {
    return QStringLiteral("ExifTool ") + version + QStringLiteral(" trovato");
}

QString AppLocalizationsIt::logExifToolMissing() const {
    // A missing ExifTool does not stop the import; the text announces copies without stars and
    // notes. Compare exifToolMissing, which gives the same state in shorter form.
    return QStringLiteral("ExifTool non trovato – i file verranno copiati senza stelle e note.");
}

QString AppLocalizationsIt::logFileDiffers(const QString &path) const {
    // The path comes first in this group of verification results, so that the lines of a long log
    // begin with the file they concern. "Diverso" means a mismatch with the receipt, which
    // logFileUnreadable must not claim, since an unread file was not compared.
    return path + QStringLiteral(": diverso dalla ricevuta");
}

QString AppLocalizationsIt::logFileMissing(const QString &path) const {
    return path + QStringLiteral(": mancante");
}

QString AppLocalizationsIt::logFileUnlisted(const QString &path) const {
    // The mirror image of logFileMissing: there the receipt lists a file that is not in the
    // folder, here the folder holds a file the receipt does not list.
    return path + QStringLiteral(": non presente nella ricevuta");
}

QString AppLocalizationsIt::logFileUnreadable(const QString &path, const QString &reason) const {
    return path + QStringLiteral(": non leggibile (") + reason + u')';
}

QString AppLocalizationsIt::logFileVerified(const QString &path) const {
    return path + QStringLiteral(": verificato");
}

QString AppLocalizationsIt::logFilesFound(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 file trovato.");
    return QString::number(count) + QStringLiteral(" file trovati.");
}

QString AppLocalizationsIt::logFinished(const QString &summary) const {
    return QStringLiteral("Fatto: ") + summary + QStringLiteral(".");
}

QString AppLocalizationsIt::logGenerationAltered(const QString &name) const {
    // Four different findings about receipt generations follow each other here: changed after
    // writing, named in the chain but absent, present but not in the chain, and unreadable. Each
    // has its own sentence because they mean different things for how far the receipt can be
    // relied on.
    return QStringLiteral("La generazione ") + name + QStringLiteral(" della ricevuta è stata modificata dopo la scrittura.");
}

QString AppLocalizationsIt::logGenerationMissing(const QString &name) const {
    return QStringLiteral("Manca la generazione ") + name + QStringLiteral(" indicata nella catena della ricevuta.");
}

QString AppLocalizationsIt::logGenerationNotInChain(const QString &name) const {
    return QStringLiteral("La generazione ") + name + QStringLiteral(" non è nella catena della ricevuta.");
}

QString AppLocalizationsIt::logGenerationUnreadable(const QString &name) const {
    return QStringLiteral("La generazione ") + name + QStringLiteral(" della ricevuta non è leggibile.");
}

QString AppLocalizationsIt::logImportHeader(const QString &time) const {
    return QStringLiteral("--- Importazione ") + time + QStringLiteral(" ---");
}

QString AppLocalizationsIt::logListCleared() const {
    return QStringLiteral("Elenco di selezione svuotato.");
}

QString AppLocalizationsIt::logListKept() const {
    return QStringLiteral("Nuovo elenco non caricato – le note corrette restano.");
}

QString AppLocalizationsIt::logLoaded(const QString &file, const QString &format) const {
    // The format goes in brackets after the file name. Both are shown as given, so the format must
    // already be in Italian.
    return QStringLiteral("Caricato: ") + file + QStringLiteral(" (") + format + QStringLiteral(")");
}

QString AppLocalizationsIt::logNewerListFormat() const {
    // The list is still loaded in this case; the user is told only that something may be missing
    // and how to get it. The trailing space in the first piece keeps "qualcosa," and "aggiorna"
    // apart.
    return QStringLiteral("L'elenco proviene da una versione più recente di Corvella. Se manca qualcosa, "
                          "aggiorna Corvella Desktop.");
}

QString AppLocalizationsIt::logNoList() const {
    return QStringLiteral("Nessun elenco di selezione caricato.");
}

QString AppLocalizationsIt::logNameAdjusted(const QString &name, const QString &savedAs) const {
    // The cause is the destination's file system and not a name already taken, which is why this
    // is separate from logRenamedForeign. The original name comes first and the adapted one last.
    return QStringLiteral("Il file system della destinazione non ammette alcuni caratteri di ") + name +
           QStringLiteral(" – salvato come ") + savedAs;
}

QString AppLocalizationsIt::logNoFileTimes(const QString &folder) const {
    // Gives the effect of a file system that does not keep file dates: earlier copies are
    // recognised by capture time and size instead. Without that second half the user could think
    // repeated imports no longer find their earlier copies.
    return QStringLiteral("Il file system di ") + folder +
           QStringLiteral(" non conserva le date dei file: le copie precedenti si riconoscono da ora di scatto e dimensione");
}

QString AppLocalizationsIt::logNoReceipt(const QString &folder) const {
    // Names the folder that is looked for, "ascmhl". writeReceiptHint mentions the same folder,
    // and the name is a fixed one that must not be translated.
    return QStringLiteral("Nessuna ricevuta in ") + folder + QStringLiteral(": manca una cartella ascmhl con elenchi di hash.");
}

QString AppLocalizationsIt::logNotEnoughSpace(const QString &needed, const QString &available) const {
    return QStringLiteral("Spazio insufficiente nella cartella di destinazione: servono ") + needed +
           QStringLiteral(" (riserva inclusa), liberi ") + available +
           QStringLiteral(" – non è stato copiato nulla.");
}

QString AppLocalizationsIt::logPhotoTimesRead(qint64 count) const {
    // Here "ora" becomes "ore" and "letta" becomes "lette", while "foto" stays the same, so the
    // difference lies at the start of the sentence: 5 gives "Ore di scatto lette in 5 foto per
    // distinguere…".
    if (usesOneForm(count))
        return QStringLiteral("Ora di scatto letta in 1 foto per distinguere i file con lo stesso nome.");
    return QStringLiteral("Ore di scatto lette in ") + QString::number(count) +
           QStringLiteral(" foto per distinguere i file con lo stesso nome.");
}

QString AppLocalizationsIt::logNothingToCopy() const {
    return QStringLiteral("Nessun file corrispondente – non è stato copiato nulla.");
}

QString AppLocalizationsIt::logReady() const {
    return QStringLiteral("Pronto. Apri un elenco di selezione o trascinalo nella finestra.");
}

QString AppLocalizationsIt::logReceiptFailed(const QString &reason) const {
    return QStringLiteral("Nessuna ricevuta scritta: ") + reason;
}

QString AppLocalizationsIt::logReceiptWritten(const QString &path) const {
    return QStringLiteral("Ricevuta scritta: ") + path;
}

QString AppLocalizationsIt::logRedone(const QString &action) const {
    return QStringLiteral("Ripristinato: ") + action;
}

QString AppLocalizationsIt::logRemovedFile(const QString &file) const {
    return QStringLiteral("Rimosso: ") + file;
}

QString AppLocalizationsIt::logRemovedRows(qint64 count) const {
    // Written without a full stop, so the result can also serve as the action of logUndone or
    // logRedone: "Annullato: 1 riga rimossa", "Ripristinato: 3 righe rimosse".
    if (usesOneForm(count))
        return QStringLiteral("1 riga rimossa");
    return QString::number(count) + QStringLiteral(" righe rimosse");
}

QString AppLocalizationsIt::logRenamed(const QString &name) const {
    return QStringLiteral("Nome già in uso – salvato come ") + name;
}

QString AppLocalizationsIt::logRenamedForeign(const QString &name, const QString &savedAs) const {
    // States that the file found under this name is a different one, which is why the copy gets a
    // new name. logReplaced covers the other case, where it was an earlier copy.
    return QStringLiteral("Nella cartella di destinazione c'è già un altro file ") + name +
           QStringLiteral(" – salvato come ") + savedAs;
}

QString AppLocalizationsIt::logReplaced(const QString &name) const {
    return QStringLiteral("Copia precedente sostituita: ") + name;
}

QString AppLocalizationsIt::logRowsMerged(const QString &file, const QString &rows) const {
    // Several rows point to one photo but disagree, so the rule for combining them is spelled out:
    // the highest stars win and every note is kept. For equal rows logRowsRepeated is used, where
    // there is nothing to combine. The rows argument is finished text, for example "3, 7".
    return file + QStringLiteral(": le righe ") + rows +
           QStringLiteral(" indicano la stessa foto con stelle o note diverse; la sua unica copia porta le stelle più alte e ogni nota");
}

QString AppLocalizationsIt::logRowsRecognized(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 riga riconosciuta.");
    return QString::number(count) + QStringLiteral(" righe riconosciute.");
}

QString AppLocalizationsIt::logSearchingCard() const {
    return QStringLiteral("Ricerca nella scheda…");
}

QString AppLocalizationsIt::logSearchingCardRecursive() const {
    return QStringLiteral("Ricerca nella scheda e nelle sottocartelle…");
}

QString AppLocalizationsIt::logRowsRepeated(const QString &file, const QString &rows) const {
    return file + QStringLiteral(": le righe ") + rows +
           QStringLiteral(" indicano la stessa foto con le stesse stelle e la stessa nota; una copia vale per tutte");
}

QString AppLocalizationsIt::logSearchingSubfolders(qint64 count) const {
    // The singular needs "c'è" and the plural "ci sono", so the verb before the number changes as
    // well. Both forms also announce that the search goes on in the subfolders.
    if (usesOneForm(count))
        return QStringLiteral("Niente al primo livello, ma c'è 1 sottocartella – cerco anche lì.");
    return QStringLiteral("Niente al primo livello, ma ci sono ") + QString::number(count) +
           QStringLiteral(" sottocartelle – cerco anche lì.");
}

QString AppLocalizationsIt::logSidecarFailed(const QString &reason) const {
    return QStringLiteral("File collaterale XMP non scritto: ") + reason;
}

QString AppLocalizationsIt::logSidecarKept(const QString &name) const {
    // The file already there wins and no XMP sidecar is written, so the stars and note for this
    // photo do not reach a sidecar. This differs from photos, which get a new name in the same
    // situation.
    return QStringLiteral("Nella cartella di destinazione c'è già un altro ") + name +
           QStringLiteral(" – lasciato invariato, nessun file collaterale XMP scritto");
}

QString AppLocalizationsIt::logSkippedSourceFolder(const QString &file) const {
    // A protection for single files: one that already lies in the destination is skipped, so that
    // it is not copied onto itself. logTargetIsSource refuses the whole import when the folder as
    // such is on the card.
    return file + QStringLiteral(
                      ": si trova già nella cartella di destinazione – saltato, l'originale resta intatto.");
}

QString AppLocalizationsIt::logSourceInBackup() const {
    return QStringLiteral("La scheda di memoria si trova nella cartella di backup. Scegli un'altra cartella di backup – non è stato copiato nulla.");
}

QString AppLocalizationsIt::logSourceInTarget() const {
    // The reverse of logTargetIsSource: here the card lies inside the destination folder. The two
    // have separate texts because the user must look at a different folder relation to correct it.
    return QStringLiteral("La scheda di memoria si trova nella cartella di destinazione. Scegli un'altra "
                          "cartella di destinazione – non è stato copiato nulla.");
}

QString AppLocalizationsIt::logTargetIsSource() const {
    return QStringLiteral(
        "La cartella di destinazione è la scheda di memoria stessa o si trova su di essa. Scegli una "
        "cartella di destinazione fuori dalla scheda – non è stato copiato nulla.");
}

QString AppLocalizationsIt::logTargetBusy(const QString &folder) const {
    return QStringLiteral("Un'altra importazione sta scrivendo nella cartella di destinazione: ") + folder +
           QStringLiteral(" – attendi che finisca o scegli un'altra cartella. Non è stato copiato nulla.");
}
QString AppLocalizationsIt::logTargetLost(const QString &folder) const {
    // For a destination that disappears in the middle of an import, unlike logTargetUnreachable,
    // which does not speak of a running import. It ends with "Copia interrotta" and makes no claim
    // that nothing was copied, since files may be done by then.
    return QStringLiteral("La cartella di destinazione è scomparsa durante l'importazione: ") + folder +
           QStringLiteral(
               " – l'unità è stata scollegata, o la cartella spostata o eliminata? Copia interrotta.");
}
QString AppLocalizationsIt::logTargetNotWritable(const QString &folder) const {
    return QStringLiteral("Impossibile scrivere nella cartella di destinazione: ") + folder +
           QStringLiteral(" – controlla i permessi o scegli un'altra cartella.");
}

QString AppLocalizationsIt::logTargetUnreachable(const QString &folder) const {
    return QStringLiteral("Cartella di destinazione non raggiungibile: ") + folder +
           QStringLiteral(" – l'unità è collegata?");
}

QString AppLocalizationsIt::logTitle() const {
    return QStringLiteral("Registro");
}

QString AppLocalizationsIt::logUndone(const QString &action) const {
    return QStringLiteral("Annullato: ") + action;
}

QString AppLocalizationsIt::logUnexpectedError(const QString &error) const {
    return QStringLiteral("Errore imprevisto: ") + error;
}

QString AppLocalizationsIt::logVerifyBusy(const QString &folder) const {
    return QStringLiteral("Un’importazione sta scrivendo in ") + folder + QStringLiteral(": verificala quando sarà terminata.");
}

QString AppLocalizationsIt::logVerifyCancelled(const QString &summary) const {
    // As in logVerifyFinished, the full stop is appended as a single character, so the summary
    // must not end with one: "3 file verificati" gives "Verifica annullata: 3 file verificati.".
    return QStringLiteral("Verifica annullata: ") + summary + u'.';
}

QString AppLocalizationsIt::logVerifyFinished(const QString &summary) const {
    return QStringLiteral("Verifica completata: ") + summary + u'.';
}

QString AppLocalizationsIt::logVerifyFolderMissing(const QString &folder) const {
    return QStringLiteral("Cartella non disponibile: ") + folder + QStringLiteral(". L’unità è collegata?");
}

QString AppLocalizationsIt::logVerifyHeader(const QString &folder) const {
    return QStringLiteral("Verifica di ") + folder + QStringLiteral(" rispetto alla sua ricevuta");
}

QString AppLocalizationsIt::logVerifyReadOnly(const QString &folder) const {
    // The check itself can still run on a folder that cannot be written to; what is lost is the
    // recording of its results in the receipt.
    return QStringLiteral("Impossibile scrivere in ") + folder + QStringLiteral(": i risultati non vengono aggiunti alla ricevuta.");
}

QString AppLocalizationsIt::logWithoutMetadata() const {
    return QStringLiteral("(senza metadati)");
}

QString AppLocalizationsIt::markChosenTooltip() const {
    // Ends with a colon because what will be copied is to follow. It says the user made the
    // choice, whereas markFoundTooltip states only that the file is on the card.
    return QStringLiteral("La tua scelta – verrà copiato:");
}

QString AppLocalizationsIt::markCountsCaption() const {
    return QStringLiteral("Sulla scheda:");
}

QString AppLocalizationsIt::markFoundTooltip() const {
    return QStringLiteral("Sulla scheda – verrà copiato:");
}

QString AppLocalizationsIt::memoryCard() const {
    return QStringLiteral("Scheda di memoria");
}

QString AppLocalizationsIt::menuChooseBackup() const {
    return QStringLiteral("Scegli cartella di backup…");
}

QString AppLocalizationsIt::menuChooseCard() const {
    return QStringLiteral("Scegli scheda di memoria…");
}

QString AppLocalizationsIt::menuChooseTarget() const {
    return QStringLiteral("Scegli cartella di destinazione…");
}

QString AppLocalizationsIt::menuClearList() const {
    return QStringLiteral("Svuota elenco");
}

QString AppLocalizationsIt::menuCloseWindow() const {
    return QStringLiteral("Chiudi finestra");
}

QString AppLocalizationsIt::menuCopy() const {
    return QStringLiteral("Copia");
}

QString AppLocalizationsIt::menuCut() const {
    return QStringLiteral("Taglia");
}

QString AppLocalizationsIt::menuEdit() const {
    return QStringLiteral("Modifica");
}

QString AppLocalizationsIt::menuFile() const {
    return QStringLiteral("File");
}

QString AppLocalizationsIt::menuOpenList() const {
    return QStringLiteral("Apri elenco di selezione…");
}

QString AppLocalizationsIt::menuPaste() const {
    return QStringLiteral("Incolla");
}

QString AppLocalizationsIt::menuRedo() const {
    return QStringLiteral("Ripristina");
}

QString AppLocalizationsIt::menuRemoveSelection() const {
    return QStringLiteral("Rimuovi righe selezionate");
}

QString AppLocalizationsIt::menuSelectAll() const {
    return QStringLiteral("Seleziona tutto");
}

QString AppLocalizationsIt::menuStartImport() const {
    return QStringLiteral("Avvia importazione");
}

QString AppLocalizationsIt::menuUndo() const {
    // clearListMessage refers to this command by name, so a new wording here has to be carried
    // over there.
    return QStringLiteral("Annulla");
}

QString AppLocalizationsIt::menuVerifyFolder() const {
    return QStringLiteral("Verifica cartella…");
}

QString AppLocalizationsIt::menuWindow() const {
    return QStringLiteral("Finestra");
}

QString AppLocalizationsIt::open() const {
    return QStringLiteral("Apri");
}

QString AppLocalizationsIt::markFoundCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" trovate");
}

QString AppLocalizationsIt::markMissingCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" non sulla scheda");
}

QString AppLocalizationsIt::markSeveralCount(qint64 count) const {
    return QString::number(count) + QStringLiteral(" da scegliere");
}

QString AppLocalizationsIt::markSeveralTooltip(qint64 count) const {
    // States the rule for files that share a name and cannot be told apart: the most recent is
    // copied unless the user picks one in the preview. outcomeChosenNewest, outcomeChosenAmong and
    // planReasonNewest report the same rule afterwards and must agree with it.
    return QString::number(count) + QStringLiteral(" file con questo nome e niente li distingue: viene copiato il più recente se non scegli nell’anteprima.");
}

QString AppLocalizationsIt::openListTooltip(const QString &shortcut) const {
    return QStringLiteral("Apri elenco di selezione (") + shortcut + QStringLiteral(")");
}

QString AppLocalizationsIt::outcomeCancelled() const {
    return QStringLiteral("L’importazione è stata annullata prima di questo file.");
}

QString AppLocalizationsIt::outcomeChosenNewest() const {
    return QStringLiteral("Il più recente dei file con lo stesso nome: niente li distingueva");
}

QString AppLocalizationsIt::outcomeCopied() const {
    return QStringLiteral("Copiato");
}

QString AppLocalizationsIt::outcomeChosenAmong(qint64 count) const {
    // Says how many candidates there were, which outcomeChosenNewest leaves out: 3 gives "Scelto
    // tra 3: il più recente, niente li distingueva".
    return QStringLiteral("Scelto tra ") + QString::number(count) + QStringLiteral(": il più recente, niente li distingueva");
}

QString AppLocalizationsIt::outcomeCopiedAs(const QString &name) const {
    return QStringLiteral("Copiato come ") + name;
}

QString AppLocalizationsIt::outcomeCopiedRenamed() const {
    return QStringLiteral("Copiato con un altro nome");
}

QString AppLocalizationsIt::outcomeCountsCaption() const {
    return QStringLiteral("Voci:");
}

QString AppLocalizationsIt::outcomeDestinationOnly() const {
    return QStringLiteral("Copiato solo nella cartella di destinazione");
}

QString AppLocalizationsIt::outcomeFiltered() const {
    return QStringLiteral("Saltato dal filtro di valutazione");
}

QString AppLocalizationsIt::outcomeMissing() const {
    return QStringLiteral("Non trovato sulla scheda");
}

QString AppLocalizationsIt::outcomeNotCopied() const {
    return QStringLiteral("Non copiato");
}

QString AppLocalizationsIt::outcomeVerified() const {
    // Feminine because it describes the copy ("copia"), while "Copiato" and "Non copiato" agree
    // with the masculine "file". Changing the endings to match each other would break the
    // agreement.
    return QStringLiteral("Riletta dal disco e verificata");
}

QString AppLocalizationsIt::outcomeWithoutMetadata() const {
    return QStringLiteral("Copiato senza stelle e note");
}

QString AppLocalizationsIt::planChosen(const QString &file, qint64 count, const QString &folder,
                                       const QString &reason) const {
    // Puts the folder before the reason and the reason in brackets, which suits the lower-case
    // planReason texts. "A.ARW", 2, "DCIM/100" and planReasonNewest give "A.ARW: presente 2× –
    // scelto da DCIM/100 (file più recente)".
    return file + QStringLiteral(": presente ") + QString::number(count) + QStringLiteral("× – scelto da ") +
           folder + QStringLiteral(" (") + reason + QStringLiteral(")");
}

QString AppLocalizationsIt::outcomeMergedInto(qint64 row) const {
    // The number is printed exactly as passed, with no adjustment, so the caller must supply the
    // row number the user sees and not an index counted from zero.
    return QStringLiteral("Unita alla riga ") + QString::number(row);
}

QString AppLocalizationsIt::planClockOffset(const QString &offset) const {
    // The unit " h" is added here, so the offset is passed without it, with a sign if one is
    // wanted: "+1" gives "differiscono di +1 h". The message also says the difference is taken
    // into account, so it describes a correction and not an error.
    return QStringLiteral("I file sulla scheda differiscono di ") + offset +
           QStringLiteral(
               " h dagli orari di scatto dell'elenco (fuso orario od ora legale) – se ne tiene conto.");
}

QString AppLocalizationsIt::planCameraClockOffset(const QString &camera, const QString &offset) const {
    return QStringLiteral("I file di ") + camera + QStringLiteral(" differiscono di ") + offset +
           QStringLiteral(
               " h dagli orari di scatto dell'elenco (fuso orario od ora legale) – se ne tiene conto.");
}

QString AppLocalizationsIt::planPhotoClockOffset(const QString &camera, const QString &offset) const {
    // Concerns the capture times stored in the photos, while planCameraClockOffset concerns the
    // times of the files. The two can differ for the same camera, so the texts must not be
    // exchanged.
    return QStringLiteral("Gli orari di scatto nelle foto di ") + camera +
           QStringLiteral(" differiscono di ") + offset +
           QStringLiteral(" h da quelli dell'elenco (fuso orario od ora legale) – se ne tiene conto.");
}

QString AppLocalizationsIt::planFilesTaken(const QString &file, const QString &name) const {
    // The name may well be present on the card, but each such file already belongs to another
    // entry of the list. Plain planMissing would send the user looking for a file that is there.
    return QStringLiteral("Manca: ") + file + QStringLiteral(" – ogni ") + name +
           QStringLiteral(" sulla scheda è già assegnato a un'altra voce dell'elenco");
}

QString AppLocalizationsIt::planMatchedByName(const QString &file, const QString &cameraFile,
                                              const QString &folder) const {
    // Warns that the choice rests on the name alone, since there was no capture time to compare,
    // and it names the file and folder so the user can check the match.
    return file + QStringLiteral(": scelto ") + cameraFile + QStringLiteral(" da ") + folder +
           QStringLiteral(" solo in base al nome (nessun orario di scatto da confrontare)");
}

QString AppLocalizationsIt::planMissing(const QString &file) const {
    return QStringLiteral("Manca: ") + file;
}

QString AppLocalizationsIt::planNoMatchingFormat(const QString &file, const QString &mode,
                                                 const QString &available) const {
    // The mode is quoted as the user sees it in the settings. With copyModeRawOnly and "JPG" the
    // text is "A: nessun formato adatto per «Solo RAW» (presenti: JPG)", which shows that the
    // photo exists in another format.
    return file + QStringLiteral(": nessun formato adatto per «") + mode + QStringLiteral("» (presenti: ") +
           available + QStringLiteral(")");
}

QString AppLocalizationsIt::planOnlyOtherShot(const QString &file, const QString &time) const {
    // The time follows "delle", so it must be a bare clock time such as "14:05". When the day
    // matters too, planOnlyOtherShotOnDate gives date and time.
    return QStringLiteral("Manca: ") + file +
           QStringLiteral(" – sulla scheda c'è solo lo scatto con lo stesso nome delle ") + time;
}

QString AppLocalizationsIt::planOnlyOtherShotOnDate(const QString &file, const QString &date,
                                                    const QString &time) const {
    return QStringLiteral("Manca: ") + file +
           QStringLiteral(" – sulla scheda c'è solo lo scatto con lo stesso nome del ") + date +
           QStringLiteral(" alle ") + time;
}

QString AppLocalizationsIt::photoFileDamaged() const {
    return QStringLiteral("il file della foto sembra danneggiato");
}

QString AppLocalizationsIt::planReasonFileTime() const {
    // An exact match of the file's time, whereas planReasonClosestTime admits that only the
    // nearest time was found. The two planReason texts for the photo's own capture time make the
    // same distinction.
    return QStringLiteral("l'ora del file corrisponde all'ora dello scatto");
}

QString AppLocalizationsIt::planReasonClosestTime() const {
    return QStringLiteral("ora del file più vicina");
}

QString AppLocalizationsIt::planReasonPhotoTime() const {
    return QStringLiteral("l'ora dello scatto nella foto corrisponde");
}

QString AppLocalizationsIt::planReasonClosestPhotoTime() const {
    return QStringLiteral("ora dello scatto nella foto più vicina");
}

QString AppLocalizationsIt::planReasonNewest() const {
    return QStringLiteral("file più recente");
}

QString AppLocalizationsIt::planReasonYourChoice() const {
    return QStringLiteral("la tua scelta");
}

QString AppLocalizationsIt::planTimesUnreliable() const {
    // After this message entries are matched by name, because file times that were changed by
    // copying elsewhere would point to the wrong shots.
    return QStringLiteral("Gli orari dei file non corrispondono agli orari di scatto dell'elenco (copiati "
                          "altrove?) – abbinamento per nome.");
}

QString AppLocalizationsIt::previewChooseAll() const {
    return QStringLiteral("Copia tutte");
}

QString AppLocalizationsIt::previewChooseAllTooltip() const {
    // Explains why choosing all files with one name does not make them overwrite each other: each
    // is copied under its own name.
    return QStringLiteral("Ognuna viene copiata con un nome proprio.");
}

QString AppLocalizationsIt::previewChooseThis() const {
    return QStringLiteral("Copia questa");
}

QString AppLocalizationsIt::previewChosenMark() const {
    return QStringLiteral("Scelta");
}

QString AppLocalizationsIt::previewNewestMark() const {
    return QStringLiteral("Più recente");
}

QString AppLocalizationsIt::previewNothing() const {
    return QStringLiteral("Seleziona una riga per vedere la sua foto sulla scheda.");
}

QString AppLocalizationsIt::previewPlanning() const {
    return QStringLiteral("Ricerca sulla scheda…");
}

QString AppLocalizationsIt::previewTitle() const {
    return QStringLiteral("Anteprima");
}

QString AppLocalizationsIt::previewToggleTooltip() const {
    return QStringLiteral("Mostra o nascondi l’anteprima della riga selezionata");
}

QString AppLocalizationsIt::previewUnavailable() const {
    return QStringLiteral("Nessuna anteprima");
}

QString AppLocalizationsIt::ratingNone() const {
    return QStringLiteral("0 (nessuna)");
}

QString AppLocalizationsIt::ratingTitle() const {
    return QStringLiteral("Valutazione");
}

QString AppLocalizationsIt::removeRows(qint64 count) const {
    // The single form leaves the number out, as a menu-like command reads better so: 1 gives
    // "Rimuovi riga", 3 gives "Rimuovi 3 righe".
    if (usesOneForm(count))
        return QStringLiteral("Rimuovi riga");
    return QStringLiteral("Rimuovi ") + QString::number(count) + QStringLiteral(" righe");
}

QString AppLocalizationsIt::removeRowTooltip() const {
    return QStringLiteral("Rimuovi la riga dall'elenco di selezione");
}

QString AppLocalizationsIt::replaceListConfirm() const {
    return QStringLiteral("Sostituisci");
}

QString AppLocalizationsIt::replaceListMessage() const {
    // Unlike clearListMessage, this warns that the corrections will be lost and offers no undo.
    // The two must not be merged into one text while replacing and clearing are described as
    // having different effects.
    return QStringLiteral("Hai corretto delle note nell'elenco di selezione attuale. Queste correzioni "
                          "andranno perse se carichi il nuovo elenco.");
}

QString AppLocalizationsIt::replaceListTitle() const {
    return QStringLiteral("Sostituire l'elenco?");
}

QString AppLocalizationsIt::searchSubfolders() const {
    return QStringLiteral("Cerca nelle sottocartelle");
}

QString AppLocalizationsIt::searchSubfoldersTooltip() const {
    return QStringLiteral("Le schede di memoria salvano le foto in sottocartelle, ad es. DCIM/100MSDCF.");
}

QString AppLocalizationsIt::sizeGigabytes(const QString &value) const {
    // Adds the unit only; neither this method nor its two siblings converts anything. The caller
    // has to divide by the size that goes with the chosen unit and format the number before the
    // call.
    return value + QStringLiteral(" GB");
}

QString AppLocalizationsIt::sizeKilobytes(const QString &value) const {
    return value + QStringLiteral(" KB");
}

QString AppLocalizationsIt::sizeMegabytes(const QString &value) const {
    return value + QStringLiteral(" MB");
}

QString AppLocalizationsIt::stillNeeded(const QString &items) const {
    return QStringLiteral("Manca ancora: ") + items;
}

QString AppLocalizationsIt::stopAndCloseConfirm() const {
    return QStringLiteral("Interrompi e chiudi");
}

QString AppLocalizationsIt::stopImportConfirm() const {
    return QStringLiteral("Interrompi l'importazione");
}

QString AppLocalizationsIt::stopImportMessage() const {
    // Reassures the user that finished copies are complete and says the rest will be left out, so
    // stopping must not leave a half-written file counted as done.
    return QStringLiteral(
        "L'importazione è ancora in corso. Le copie già fatte sono complete; il resto non verrà copiato.");
}

QString AppLocalizationsIt::stopImportTitle() const {
    return QStringLiteral("Interrompere l'importazione?");
}

QString AppLocalizationsIt::summaryAltered(qint64 count) const {
    // The number is converted in both forms here, so the count shown is the one passed in either
    // branch, unlike forms with "1" written into the literal.
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" generazione della ricevuta modificata");
    return QString::number(count) + QStringLiteral(" generazioni della ricevuta modificate");
}

QString AppLocalizationsIt::summaryBackup(qint64 count) const {
    // Needs no second form, because the phrase has no word that agrees with the number: 1 and 8
    // both read correctly before "nella cartella di backup".
    return QString::number(count) + QStringLiteral(" nella cartella di backup");
}

QString AppLocalizationsIt::summaryCopied(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 file copiato");
    return QString::number(count) + QStringLiteral(" file copiati");
}

QString AppLocalizationsIt::summaryDestinationOnly(qint64 count) const {
    return QString::number(count) + QStringLiteral(" solo nella destinazione");
}

QString AppLocalizationsIt::summaryDiffers(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" diverso");
    return QString::number(count) + QStringLiteral(" diversi");
}

QString AppLocalizationsIt::summaryFailed(qint64 count) const {
    return QString::number(count) + QStringLiteral(" con errori");
}

QString AppLocalizationsIt::summaryFiltered(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 saltato dal filtro di valutazione");
    return QString::number(count) + QStringLiteral(" saltati dal filtro di valutazione");
}

QString AppLocalizationsIt::summaryMissing(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 non trovato");
    return QString::number(count) + QStringLiteral(" non trovati");
}

QString AppLocalizationsIt::summaryNotCopied(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 non copiato");
    return QString::number(count) + QStringLiteral(" non copiati");
}

QString AppLocalizationsIt::summarySidecars(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 file collaterale XMP");
    return QString::number(count) + QStringLiteral(" file collaterali XMP");
}

QString AppLocalizationsIt::summaryUnlisted(qint64 count) const {
    // Both forms give the same text, since "non nella ricevuta" has nothing to inflect. The same
    // holds for no other pair of summary texts here.
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" non nella ricevuta");
    return QString::number(count) + QStringLiteral(" non nella ricevuta");
}

QString AppLocalizationsIt::summaryVerified(qint64 count) const {
    if (usesOneForm(count))
        return QString::number(count) + QStringLiteral(" file verificato");
    return QString::number(count) + QStringLiteral(" file verificati");
}

QString AppLocalizationsIt::summaryWithoutMetadata(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("1 copiato senza stelle né note");
    return QString::number(count) + QStringLiteral(" copiati senza stelle né note");
}

QString AppLocalizationsIt::targetFolder() const {
    return QStringLiteral("Cartella di destinazione");
}

QString AppLocalizationsIt::timeLeftMinutes(qint64 count) const {
    // The verb changes along with the noun: "Manca circa 1 minuto", but "Mancano circa 5 minuti".
    // The count must be whole minutes, already rounded, and timeLeftSeconds follows the same
    // pattern for short remainders.
    if (usesOneForm(count))
        return QStringLiteral("Manca circa 1 minuto");
    return QStringLiteral("Mancano circa ") + QString::number(count) + QStringLiteral(" minuti");
}

QString AppLocalizationsIt::timeLeftSeconds(qint64 count) const {
    if (usesOneForm(count))
        return QStringLiteral("Manca circa 1 secondo");
    return QStringLiteral("Mancano circa ") + QString::number(count) + QStringLiteral(" secondi");
}

QString AppLocalizationsIt::useCard(const QString &label) const {
    return QStringLiteral("Usa ") + label;
}

QString AppLocalizationsIt::verifyTitle() const {
    return QStringLiteral("Verifica della cartella");
}

QString AppLocalizationsIt::writeReceipt() const {
    return QStringLiteral("Scrivi una ricevuta");
}

QString AppLocalizationsIt::writeReceiptHint() const {
    // "ASC MHL" is the name of the hash list format and "ascmhl" the folder that holds it; both
    // stay untranslated so that the user can find the folder and other tools are named correctly.
    return QStringLiteral("Un elenco di hash ASC MHL nella cartella ascmhl della destinazione, verificabile da qualsiasi strumento di scarico");
}

QString AppLocalizationsIt::writeSidecars() const {
    return QStringLiteral("Scrivi anche file collaterali XMP");
}

QString AppLocalizationsIt::writeSidecarsHint() const {
    // The hint limits the benefit to programs that read nothing but sidecar files, so users of
    // other software know they can leave the option off. The first piece ends with a space to
    // separate "che" from "leggono".
    return QStringLiteral("Salva accanto a ogni file RAW un file .xmp con stelle e nota, per i programmi che "
                          "leggono solo i file collaterali. Lightroom non ne ha bisogno.");
}

QString AppLocalizationsIt::writeSidecarsNeedsExifTool() const {
    return QStringLiteral("Richiede ExifTool.");
}
