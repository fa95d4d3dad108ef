/*
 * Sets up the one database object that queries find by the alias "Data_Base" and loads the
 * translated texts of the grid components. The constructor only fills in settings and event
 * handlers. The translation file is read later, in DataModuleCreate, and Database1AfterConnect
 * prepares the server session once a connection is up. TcxLocalizer holds one text table per
 * language, and TraducaoGrid looks texts up in it, falling back to the built-in text at each step
 * that has nothing better.
 */
#include "frame/U_Datamodule_Library.h"
#include "platform/os/ErroSistema.h"

#include "platform/lang/Lang.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <QProcessEnvironment>

// Null before IniciaBiblioteca creates the module and again after Finaliza frees it, which is why
// TraducaoGrid tests it.
TDataModule_Library *DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(ui::TComponent *AOwner) : ui::TDataModule(AOwner) {
    SetName("DataModule_Library");
    database_ = std::make_unique<data::TDatabase>();
    // Plain pointer to the object that database_ owns; it must not be deleted through this name.
    Database1 = database_.get();
    Database1->DatabaseName = "Data_Base";
    Database1->LoginPrompt = false;
    Database1->Params = ParametrosProjeto();
    // The installation's server; without it a connection of its own is refused.
    Database1->ConnectionString = QProcessEnvironment::systemEnvironment().value("ERP_DATABASE");
    siLangDispatcher_Main = &lang::MainDispatcher();
    siLangDispatcher_Main->Name = "siLangDispatcher_Main";
    Database1->AfterConnect = [this](data::TDatabase *Sender) { Database1AfterConnect(Sender); };
    OnCreate = [this](ui::TObject *Sender) { DataModuleCreate(Sender); };
}

TDataModule_Library::~TDataModule_Library() {
    // A lent handle is only detached: the host's connection stays open.
    if (Database1) Database1->Close();
    // Members are destroyed after this body, so the pointer is cleared before database_ frees its
    // object.
    Database1 = nullptr;
}

QStringList TDataModule_Library::ParametrosProjeto() {
    return {"NET PROTOCOL=TNS",     "OPEN MODE=READ/WRITE",
            "SCHEMA CACHE SIZE=8",  "LANGDRIVER=BLLT1PT0",
            "SQLQRYMODE=SERVER",    "SQLPASSTHRU MODE=SHARED AUTOCOMMIT",
            "SCHEMA CACHE TIME=-1", "MAX ROWS=-1",
            "BATCH COUNT=200",      "ENABLE SCHEMA CACHE=FALSE",
            "ENABLE BCD=FALSE",     "ENABLE INTEGERS=FALSE",
            "LIST SYNONYMS=NONE",   "ROWSET SIZE=20",
            "BLOBS TO CACHE=6144",  "BLOB SIZE=8192",
            "DEFAULT COMPANY=1"};
}

QString TDataModule_Library::ArquivoTraducaoGrid() {
    // The host's executable, not the library's file.
    return QDir(QCoreApplication::applicationDirPath()).filePath("traducaodevexpress.ini");
}

void TDataModule_Library::DataModuleCreate(ui::TObject *) {
    CarregaTraducaoGrid(ArquivoTraducaoGrid());
}

void TDataModule_Library::CarregaTraducaoGrid(const QString &arquivo) {
    if (!QFileInfo::exists(arquivo)) return; // the built-in texts stay
    try {
        cxLocalizer.LoadFromFile(arquivo);
        // Asks for the second section of the file; with a single section the index is brought down
        // to 0 and that one is used.
        cxLocalizer.SetLanguageIndex(1);
        cxLocalizer.Active = true;
    } catch (const std::exception &e) {
        // Reported, and the module is created all the same.
        cxLocalizer.Active = false;
        if (ui::Application) ui::Application->ShowException(e);
    }
}

// Parses into local lists and replaces the members only at the end, so a file that is refused
// leaves the texts loaded before as they were.
void TcxLocalizer::LoadFromFile(const QString &FileName) {
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        throw data::Exception(
            QString("Não foi possível ler o arquivo de tradução \"%1\": %2").arg(FileName, os::TextoErroArquivo(f)));
    QByteArray bytes = f.readAll();
    // Cut before decoding: read as windows-1252, the mark would become three letters in front of
    // the first section's bracket and hide that section.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    // Saved as UTF-8 or in the Windows code page.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    // Has to follow the assignment above: the decoder does its work only when its result is turned
    // into a QString.
    if (utf8.hasError()) {
        QStringDecoder ansi("windows-1252");
        texto = ansi.isValid() ? ansi.decode(bytes) : QString::fromLatin1(bytes);
    }
    // The two lists grow together, so one index gives both a language's name and its texts.
    QStringList idiomas;
    QList<QHash<QString, QString>> textos;
    for (QString linha : texto.split('\n')) {
        linha = linha.trimmed();
        if (linha.isEmpty() || linha.startsWith(';')) continue;
        if (linha.startsWith('[') && linha.endsWith(']')) {
            idiomas << linha.mid(1, linha.size() - 2).trimmed();
            textos.append(QHash<QString, QString>());
            continue;
        }
        const int eq = linha.indexOf('=');
        // Drops lines without a key and lines standing before the first section, which have no
        // table to go into.
        if (eq <= 0 || textos.isEmpty()) continue;
        QString valor = linha.mid(eq + 1).trimmed();
        // The quotes go after the trimming, so a quoted text keeps its outer spaces: " OK " in
        // quotes stays five characters short of nothing but its quotes.
        if (valor.size() >= 2 && valor.startsWith('"') && valor.endsWith('"'))
            valor = valor.mid(1, valor.size() - 2);
        textos.last().insert(linha.left(eq).trimmed().toUpper(), valor);
    }
    if (idiomas.isEmpty())
        throw data::Exception(
            QString("O arquivo de tradução \"%1\" não define nenhum idioma.").arg(FileName));
    languages_ = idiomas;
    texts_ = textos;
    // No language is chosen yet, so Translate gives the built-in texts until SetLanguageIndex is
    // called.
    language_ = -1;
}

void TcxLocalizer::SetLanguageIndex(int index) {
    if (languages_.isEmpty()) return;
    // With three languages, 5 becomes 2 and -4 becomes 0.
    language_ = std::clamp(index, 0, int(languages_.size()) - 1);
}

QString TcxLocalizer::Translate(const QString &id, const QString &builtIn) const {
    if (!Active || language_ < 0) return builtIn;
    return texts_.at(language_).value(id.toUpper(), builtIn);
}

QString TraducaoGrid(const QString &id, const QString &builtIn) {
    return DataModule_Library ? DataModule_Library->cxLocalizer.Translate(id, builtIn) : builtIn;
}

// The role comes first, so that the two calls after it run with the rights of VORNA_USER.
void TDataModule_Library::Database1AfterConnect(data::TDatabase *Sender) {
    auto query = std::make_unique<data::TQuery>();
    query->DatabaseName = Sender->DatabaseName;
    // PostgreSQL enables a role by membership, without a password: the
    // login user is a member of VORNA_USER, so the role only has to be set.
    query->SQL() = QStringList{"SET ROLE VORNA_USER"};
    query->ExecSQL();
    query->SQL() = QStringList{"SELECT VORNA.SET_NLS_PARAMETERS()"};
    query->ExecSQL();
    bool ok = false;
    double empresa = Sender->ParamValue("DEFAULT COMPANY").trimmed().toDouble(&ok);
    // A missing or non-numeric DEFAULT COMPANY falls back to company 1.
    if (!ok) empresa = 1;
    query->SQL() = QStringList{"SELECT PKG_VORNA.SET_EMPRESA(:empresa)"};
    query->ParamByName("empresa").SetAsFloat(empresa);
    query->ExecSQL();
}

// Nothing is remembered here: EmpresaAtual and LogotipoEmpresa ask the server for the company
// again.
void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    data::TQuery query;
    query.DatabaseName = "Data_Base";
    query.SQL() = QStringList{"SELECT PKG_VORNA.SET_EMPRESA(:empresa)"};
    query.ParamByName("empresa").SetAsFloat(codigo_empresa);
    query.ExecSQL();
}
