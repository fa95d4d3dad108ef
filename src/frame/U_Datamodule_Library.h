// The library's one data module: the database object every query reaches
// through the alias "Data_Base", the language dispatcher of the translated
// captions and the translator of the grid components' built-in texts.
#pragma once

#include "platform/data/Data.h"
#include "platform/ui/Forms.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace lang {
class TsiLangDispatcher;
}

// The grid components' built-in texts in the installation's language, read
// from their translation file: an ini text whose sections are the languages
// (in file order) and whose keys are the ids of the texts.
class TcxLocalizer {
public:
    // Throws data::Exception when the file cannot be read.
    void LoadFromFile(const QString &FileName);
    QStringList Languages() const { return languages_; }
    // Index counted from 0; past the end, the last language.
    void SetLanguageIndex(int index);
    int LanguageIndex() const { return language_; }
    bool Active = false;
    // The text of the active language for the id, or the built-in one.
    QString Translate(const QString &id, const QString &builtIn) const;

private:
    QStringList languages_;
    QList<QHash<QString, QString>> texts_;
    int language_ = -1;
};

class TDataModule_Library : public ui::TDataModule {
    UI_CLASS(TDataModule_Library, ui::TDataModule)
public:
    explicit TDataModule_Library(ui::TComponent *AOwner);
    ~TDataModule_Library() override;

    // "Data_Base"; a connection of its own is opened from ConnectionString
    // (the installation's ERP_DATABASE; without it the connection is refused).
    data::TDatabase *Database1 = nullptr;
    lang::TsiLangDispatcher *siLangDispatcher_Main = nullptr;
    TcxLocalizer cxLocalizer; // inactive unless the translation file exists

    // The parameter list used when the object connects by itself (DBSync
    // replaces it with the host's session lines).
    static QStringList ParametrosProjeto();

    void DataModuleCreate(ui::TObject *Sender);
    // Step of DataModuleCreate: a missing file is no error; an unreadable one
    // is reported with the application's error message and the grid
    // components keep their built-in texts.
    void CarregaTraducaoGrid(const QString &Arquivo);
    // Prepares a connection the library opened itself: the application's
    // role, the national-language settings and the current company.
    void Database1AfterConnect(data::TDatabase *Sender);
    // Makes the company current in the session.
    void SetEmpresa(double codigo_empresa);

    // Name of the grid components' translation file, next to the host's
    // executable.
    static QString ArquivoTraducaoGrid();

private:
    std::unique_ptr<data::TDatabase> database_;
};

extern TDataModule_Library *DataModule_Library;

// A built-in text of the grid components as the translation file gives it.
QString TraducaoGrid(const QString &id, const QString &builtIn);
