// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Services.h"

#include "catalogue/card_image.h"
#include "catalogue/card_pictures.h"
#include "catalogue/picture_decoder.h"
#include "saved/list_store.h"
#include "ui/CharacterLimit.h"
#include "ui/owndeck/OwnDecks.h"

#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <chrono>
#include <limits>

namespace ui {

std::optional<QString> AskText(const QString& caption, const QString& prompt, const QString& text, int characterLimit)
{
    QInputDialog dialog;
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    // A line edit holds 32 767 characters unless told otherwise, and would
    // cut a longer remark the user did not even touch.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(std::numeric_limits<int>::max());
        // The prompt alone ("Tekst: ") would not tell a screen reader what the field is for.
        edit->setAccessibleName(caption);
        if (characterLimit > 0)
            edit->setValidator(new CharacterLimit(characterLimit, edit));
    }
    dialog.setTextValue(text);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

bool ConfirmBox(const Question& question)
{
    if (question.look == Question::Look::Warning) {
        QMessageBox box(QMessageBox::Warning, question.title, question.text, QMessageBox::Ok | QMessageBox::Cancel);
        box.setInformativeText(question.detail);
        box.setEscapeButton(QMessageBox::Cancel);
        if (question.safeDefault)
            box.setDefaultButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok;
    }
    QMessageBox box(QMessageBox::Question, question.title, question.text);
    box.setInformativeText(question.detail);
    QPushButton* first = box.addButton(question.first, QMessageBox::AcceptRole);
    QPushButton* second = box.addButton(question.second, QMessageBox::RejectRole);
    box.setEscapeButton(second);
    box.setDefaultButton(question.safeDefault ? second : first);
    box.exec();
    return box.clickedButton() == first;
}

std::shared_ptr<saved::ListStore> ListStoreIn(const QString& folder)
{
    return std::make_shared<saved::ListStore>(saved::ListFiles::in(QDir(folder)));
}

namespace {
// A decoder handle serves one thread at a time.
catalogue::PictureDecoder& ThreadDecoder()
{
    thread_local catalogue::PictureDecoder decoder;
    return decoder;
}
} // namespace

Services DefaultServices()
{
    Services services;
    auto own = std::make_shared<OwnDecks>(OwnDecks::standardSettingsFile(), OwnDecks::standardDataRoot());
    // A card of a deck with pictures of its own shows the reader's; any other, or one that broke, the built-in one.
    services.loadImage = [own](int imageId) {
        QImage image = own->load(ThreadDecoder(), imageId, false);
        return image.isNull() ? catalogue::loadCardImage(ThreadDecoder(), imageId) : image;
    };
    services.loadImage2x = [own](int imageId) {
        QImage image = own->load(ThreadDecoder(), imageId, true);
        return image.isNull() ? catalogue::loadCardImage2x(ThreadDecoder(), imageId) : image;
    };
    services.ownDecks = own;
    services.hasImage = [](int imageId) {
        return ThreadDecoder().readSize(catalogue::cardPictureData(imageId)).has_value();
    };
    services.loadsOnAnyThread = true;
    services.showMessage = [](const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Velomira36"), text, QMessageBox::Ok);
        box.exec();
    };
    services.confirm = ConfirmBox;
    services.now = [] { return QDateTime::currentDateTime(); };
    // Nanoseconds, so two quick clicks on "Rnd" still seed differently.
    services.drawSeed = [] {
        return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    };
    services.listStore = ListStoreIn(QStringLiteral("."));
    return services;
}

} // namespace ui
