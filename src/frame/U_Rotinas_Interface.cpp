/*
 * Serves the screens: locks and releases controls, exports grids to spreadsheets, opens and prints
 * files, and checks, splits and enciphers texts. LiberaEdicaoControles walks a container and hands
 * its edits to LiberaEdicaoControle, which sets read-only state, tab stop and colour together.
 * Both ExportaGrid overloads only gather columns and a dataset for ExportaColunas, which asks for
 * the file, reads the rows and writes them. Files go to the desktop through the os layer, and
 * AbreArquivo asks for confirmation before an executable one. Where os::ErroOS is caught it is
 * passed on as data::Exception.
 */
#include "frame/U_Rotinas_Interface.h"
#include "platform/report/VisualizaPdf.h"

#include "frame/U_Rotinas_Banco.h"
#include "platform/os/ErroSistema.h"
#include "platform/os/InscricaoEstadual.h"
#include "platform/os/Pdf.h"
#include "platform/os/Planilha.h"
#include "platform/os/Shell.h"
#include "platform/ui/Ui.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace ui;

namespace {

// Matches by class name and includes descendants, unlike ExatamenteUmDe.
bool E(const TControl *c, const char *classe) {
    return c->InheritsFrom(QLatin1String(classe));
}

bool EUmDe(const TControl *c, std::initializer_list<const char *> classes) {
    for (const char *k : classes)
        if (c->InheritsFrom(QLatin1String(k))) return true;
    return false;
}

// Takes the control's own class only: a descendant of a listed class does not match and has to be
// listed itself.
bool ExatamenteUmDe(const TControl *c, std::initializer_list<const char *> classes) {
    for (const char *k : classes)
        if (c->ClassNameIs(QLatin1String(k))) return true;
    return false;
}

// The grid component's editors keep the read-only switch in their
// properties and the colour in their style.
void DefineSomenteLeitura(TControl *c, bool somenteLeitura) {
    // The first cast that succeeds decides. A control of none of these types is left unchanged,
    // without an error.
    if (auto *x = dynamic_cast<TcxCustomEdit *>(c))
        x->Properties()->SetReadOnly(somenteLeitura);
    else if (auto *e = dynamic_cast<TCustomEdit *>(c))
        e->SetReadOnly(somenteLeitura);
    else if (auto *cb = dynamic_cast<TCustomComboBox *>(c))
        cb->SetReadOnly(somenteLeitura);
    else if (auto *l = dynamic_cast<TDBLookupComboBox *>(c))
        l->SetReadOnly(somenteLeitura);
    else if (auto *d = dynamic_cast<TDBDateEdit *>(c))
        d->SetReadOnly(somenteLeitura);
    else if (auto *r = dynamic_cast<TCustomRadioGroup *>(c))
        r->SetReadOnly(somenteLeitura);
    else if (auto *k = dynamic_cast<TCustomCheckBox *>(c))
        k->SetReadOnly(somenteLeitura);
}

void Pinta(TControl *c, TColor cor) {
    if (auto *x = dynamic_cast<TcxCustomEdit *>(c))
        x->Style()->SetColor(cor);
    else
        c->SetColor(cor);
}

void DefineTabStop(TControl *c, bool t) {
    // Controls that are not windowed cannot take the focus and are skipped.
    if (auto *w = dynamic_cast<TWinControl *>(c)) w->SetTabStop(t);
}

// True only for a TWinControl, which is what makes the static_cast after this test valid in the
// two recursive walks.
bool ContemControles(TControl *c) {
    auto *w = dynamic_cast<TWinControl *>(c);
    return w && w->ControlCount() > 0;
}

QChar HexDigito(int v) {
    // The mask lets callers pass a whole byte to get its low digit.
    return QLatin1Char("0123456789ABCDEF"[v & 0xF]);
}

int LeHex(const QString &texto, int i) {
    // Near the end of the text mid returns fewer than two characters. A single valid digit passes
    // the loop and is refused by the size test after it; "4F" gives 4 * 16 + 15 = 79.
    const QString par = texto.mid(i, 2);
    int v = 0;
    for (QChar c : par) {
        const int d = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
        if (d < 0) throw EConvertError(QStringLiteral("\"%1\" não é um valor hexadecimal válido").arg(par));
        v = v * 16 + d;
    }
    if (par.size() != 2)
        throw EConvertError(QStringLiteral("\"%1\" não é um valor hexadecimal válido").arg(par));
    return v;
}

// The installation's part of the cipher key: a setting, the same wherever
// stored values are read back.
QString ChaveInstalacao() {
    // Read from the environment at each call; an unset variable gives an empty text, which
    // CriptografaTexto refuses.
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("ERP_CHAVE_CRIPTOGRAFIA"));
}

QString Trim(const QString &s) // blanks and control characters at both ends
{
    // The two ends close in on each other, so a text of blanks alone ends with a equal to b and
    // gives an empty result. TiraEspacos, by contrast, leaves tabs and line breaks in place.
    int a = 0, b = s.size();
    while (a < b && s.at(a).unicode() <= ' ')
        ++a;
    while (b > a && s.at(b - 1).unicode() <= ' ')
        --b;
    return s.mid(a, b - a);
}

// Passes typed values on, so numbers and dates do not arrive at the spreadsheet as text. A null
// field, or a column without a field, gives an invalid QVariant, which still holds its place in
// the row.
QVariant ValorParaPlanilha(data::TField *f) {
    if (!f || f->IsNull()) return QVariant();
    switch (f->DataType()) {
    case data::TFieldType::ftInteger:
    case data::TFieldType::ftLargeint:
    case data::TFieldType::ftFloat:
    case data::TFieldType::ftCurrency:
    case data::TFieldType::ftBCD:
        return f->AsFloat();
    case data::TFieldType::ftDate:
        return f->AsDateTime().date();
    case data::TFieldType::ftDateTime:
        return f->AsDateTime();
    case data::TFieldType::ftBoolean:
        return f->AsBoolean();
    default:
        return f->AsString();
    }
}

} // namespace

// ---------------------------------------------------------------- controls and screens

void HabilitaControles(TWinControl *Container, bool Habilita) {
    if (!Container) return;
    for (int i = 0; i < Container->ControlCount(); ++i) {
        TControl *c = Container->Controls(i);
        // Descends first and then still tests the container itself, because a radio group, for
        // example, can hold controls and also be in the list below.
        if (ContemControles(c)) HabilitaControles(static_cast<TWinControl *>(c), Habilita);
        // Tested before TCustomEdit, which these two descend from and which would disable them.
        // Read-only instead of disabled keeps their text selectable.
        if (EUmDe(c, {"TEdit", "TDBEdit"}))
            DefineSomenteLeitura(c, !Habilita);
        else if (EUmDe(c, {"TCustomEdit", "TButton", "TSpeedButton", "TCustomRadioGroup", "TCheckBox",
                           "TDBCheckBox", "TcxRadioGroup", "TcxDBRadioGroup", "TcxDateEdit", "TcxDBDateEdit",
                           "TDBLookupComboBox", "TcxDBCurrencyEdit", "TcxGrid", "TcxDBCheckBox"}))
            c->SetEnabled(Habilita);
    }
}

// Edits are picked here by inheritance, but LiberaEdicaoControle acts on exact classes only. A
// descendant outside its list therefore keeps its state and is not walked either; a new edit class
// has to be added there too.
void LiberaEdicaoControles(TWinControl *Container, bool Libera) {
    if (!Container) return;
    for (int i = 0; i < Container->ControlCount(); ++i) {
        TControl *c = Container->Controls(i);
        // A handled control is handled; any other control that holds controls
        // is walked, also when it holds only one (a panel with a single edit).
        if (EUmDe(c, {"TEdit", "TDBEdit", "TCustomEdit", "TcxDateEdit", "TcxDBDateEdit", "TDBLookupComboBox",
                      "TcxDBCalcEdit", "TDBComboBox"}))
            LiberaEdicaoControle(c, Libera);
        else if (E(c, "TcxDBRadioGroup"))
            DefineSomenteLeitura(c, !Libera);
        else if (EUmDe(c, {"TButton", "TSpeedButton", "TCustomRadioGroup", "TCheckBox", "TDBCheckBox",
                           "TcxRadioGroup"}))
            c->SetEnabled(Libera);
        else if (ContemControles(c))
            LiberaEdicaoControles(static_cast<TWinControl *>(c), Libera);
    }
}

void LiberaEdicaoControle(TControl *Controle, bool Libera) {
    if (!Controle) return;
    // Other classes return untouched, so this may be called for any control.
    if (!ExatamenteUmDe(Controle,
                        {"TEdit", "TDBEdit", "TMemo", "TDBMemo", "TcxDateEdit", "TcxDBDateEdit",
                         "TDBLookupComboBox", "TDBDateEdit", "TcxDBCalcEdit", "TDBComboBox", "TcxDBMemo"}))
        return;
    // For this class only read-only and colour change; Enabled and the tab stop stay as the form
    // set them.
    const bool cxMemo = Controle->ClassNameIs(QStringLiteral("TcxDBMemo"));
    if (Libera) {
        if (!cxMemo) {
            // Locking below does not disable the control, so this matters for one that was
            // disabled elsewhere, for instance by HabilitaControles.
            Controle->SetEnabled(true);
            DefineTabStop(Controle, true);
        }
        DefineSomenteLeitura(Controle, false);
        Pinta(Controle, clWhite);
    } else {
        // Locked means read-only and grey, not disabled: the text can still be selected and
        // copied.
        DefineSomenteLeitura(Controle, true);
        if (ExatamenteUmDe(Controle, {"TMemo", "TDBMemo"}))
            DefineTabStop(Controle, true); // a locked memo can still be scrolled
        else if (!cxMemo)
            DefineTabStop(Controle, false);
        Pinta(Controle, clMenu);
    }
}

void LiberaEdicao(TControl *Controle, bool Libera) {
    LiberaEdicaoControle(Controle, Libera);
}

void FocaControle(TWinControl *Controle) {
    if (!Controle) return;
    // The chain from the outermost control below the form down to the control.
    std::vector<TWinControl *> cadeia;
    // Inserting at the front leaves the outermost control first. The form ends the climb and is
    // not part of the chain.
    for (TWinControl *c = Controle; c && !dynamic_cast<TCustomForm *>(c); c = c->Parent())
        cadeia.insert(cadeia.begin(), c);
    // Going from the outside in matters: a control on a hidden page cannot take the focus until
    // every page around it is active.
    for (TWinControl *c : cadeia) {
        if (auto *aba = dynamic_cast<TTabSheet *>(c))
            if (aba->PageControl()) aba->PageControl()->SetActivePage(aba);
        // Each container that can take the focus gets it in passing. If the control itself cannot,
        // the focus stays on the innermost one that could.
        if (c->CanFocus()) c->SetFocus();
    }
}

void OrganizaBotoesBarra(TWinControl *Barra) {
    if (!Barra) return;
    int esquerda = 0;
    const int n = Barra->ControlCount();
    // Tag gives the place in the bar, from 0 to the number of controls less one; controls with
    // other tags are not moved. Widths 80 and 60 with tags 0 and 2, and a hidden control with tag
    // 1, give left edges 0 and 80.
    for (int tag = 0; tag < n; ++tag) {
        for (int i = 0; i < n; ++i) {
            TControl *c = Barra->Controls(i);
            if (c->Tag != tag) continue;
            if (c->Visible()) {
                c->SetLeft(esquerda);
                esquerda += c->Width();
            }
            // Only the first control with a given tag is placed, and a hidden one uses up its tag
            // without taking any space.
            break;
        }
    }
}

QString EscolheArquivoExportacao() {
    TSaveDialog dialogo;
    dialogo.Title = QStringLiteral("Exportar dados do grid");
    dialogo.Filter = QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    // An empty result means the user cancelled, or below refused to replace the file;
    // ExportaColunas then ends without a message.
    if (!dialogo.Execute() || dialogo.FileName.isEmpty()) return QString();
    if (QFileInfo::exists(dialogo.FileName) &&
        MessageDlg(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), mtConfirmation, mbYesNo) !=
            mrYes)
        return QString();
    return dialogo.FileName;
}

namespace {

// Writes the visible columns of a grid, over every row of its dataset, to the
// file the user chooses.
void ExportaColunas(const std::vector<TGridColumnBase *> &todas, data::TDataSet *ds) {
    const QString arquivo = EscolheArquivoExportacao();
    if (arquivo.isEmpty()) return;
    // Lower case, because the dialog's filters are in capitals and the user may type either. The
    // format is decided before any row is read, so a wrong extension fails early; a name without
    // an extension is refused too.
    const QString extensao = QFileInfo(arquivo).suffix().toLower();
    const bool xls = extensao == QLatin1String("xls");
    if (!xls && extensao != QLatin1String("xlsx"))
        throw data::Exception(QStringLiteral("Extensão de arquivo não suportada!"));
    // The old binary format only through the office suite's converter.
    if (xls && !os::ConversorPlanilhaDisponivel())
        throw data::Exception(QStringLiteral("Extensão de arquivo não suportada!"));

    std::vector<os::ColunaPlanilha> colunas;
    std::vector<TGridColumnBase *> visiveis;
    std::vector<QVariantList> linhas;
    for (TGridColumnBase *col : todas) {
        if (!col->Visible()) continue;
        // visiveis and colunas must grow together: the rows are read through the first and the
        // titles come from the second, so a column in only one of them would shift the cells.
        visiveis.push_back(col);
        data::TField *f = col->Field();
        QString titulo = col->Caption();
        // Without a caption the title falls back to the field's display label, then to its name.
        if (titulo.isEmpty() && f) titulo = f->DisplayLabel.isEmpty() ? f->FieldName() : f->DisplayLabel;
        colunas.push_back({titulo, f ? f->DisplayFormat : QString()});
    }
    // Without an open dataset the file gets the headings and no rows.
    if (ds && ds->Active()) {
        const data::TBookmark marca = ds->GetBookmark();
        // Keeps the screen from following the scan. Each way out below must undo this and return
        // to the user's row, or the grid would stay frozen.
        ds->DisableControls();
        try {
            ds->First();
            while (!ds->Eof()) {
                QVariantList linha;
                for (TGridColumnBase *col : visiveis)
                    linha << ValorParaPlanilha(col->Field());
                linhas.push_back(linha);
                ds->Next();
            }
        } catch (...) {
            // The marked row may have gone in the meantime, so the bookmark is tested before the
            // jump.
            if (ds->BookmarkValid(marca)) ds->GotoBookmark(marca);
            ds->EnableControls();
            throw;
        }
        if (ds->BookmarkValid(marca)) ds->GotoBookmark(marca);
        ds->EnableControls();
    }

    try {
        if (xls) {
            // The folder is deleted when this variable leaves the block, so the conversion has to
            // finish inside it.
            QTemporaryDir pasta;
            const QString intermediario = pasta.filePath(QFileInfo(arquivo).completeBaseName() + ".xlsx");
            os::GravaPlanilhaXLSX(intermediario, colunas, linhas);
            os::ConverteXLSXParaXLS(intermediario, arquivo);
        } else {
            os::GravaPlanilhaXLSX(arquivo, colunas, linhas);
        }
    } catch (const os::ErroOS &e) {
        // Makes a write or conversion failure reach the caller as the same type as the refusals
        // above.
        throw data::Exception(e.Mensagem());
    }
    MessageDlg(QStringLiteral("Exportação do grid concluída."), mtInformation, {mbOK});
}

} // namespace

void ExportaGrid(TcxGrid *Grid) {
    std::vector<TGridColumnBase *> colunas;
    // Any link missing between grid, view, data source and dataset leads to an empty column list
    // or a null dataset, not to a null access.
    TcxGridDBTableView *view = Grid ? Grid->ActiveView() : nullptr;
    if (view)
        for (int i = 0; i < view->ColumnCount(); ++i) colunas.push_back(view->Columns(i));
    ExportaColunas(colunas, (view && view->DataSource()) ? view->DataSource()->DataSet() : nullptr);
}

void ExportaGrid(TDBGrid *Grid) {
    std::vector<TGridColumnBase *> colunas;
    if (Grid)
        for (int i = 0; i < Grid->Columns()->Count(); ++i) colunas.push_back(Grid->Columns()->Items(i));
    ExportaColunas(colunas, (Grid && Grid->DataSource()) ? Grid->DataSource()->DataSet() : nullptr);
}

// ---------------------------------------------------------------- files, folders, outside programs

bool AbreArquivo(const QString &Arquivo, void *) {
    // isFile also refuses folders, so this does not open a directory in the file manager.
    if (Arquivo.isEmpty() || !QFileInfo(Arquivo).isFile()) return false;
    // A program or script runs only when the user asks for it knowingly.
    if (os::ArquivoExecutavel(Arquivo) &&
        MessageDlg(QStringLiteral("O arquivo \"%1\" é um programa ou script e pode executar ações no "
                                  "computador. Deseja abri-lo mesmo assim?")
                       .arg(QFileInfo(Arquivo).fileName()),
                   mtWarning, mbYesNo) != mrYes)
        return false;
    // Reached only after the question above. The built-in viewer is tried only for a PDF the
    // desktop could not open.
    if (os::AbreNoShell(Arquivo)) return true;
    // Without a program of the desktop for it, a PDF shows in the module's own viewer.
    if (QFileInfo(Arquivo).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return report::VisualizaPdf(Arquivo);
    return false;
}

QString AbreCopiaTemporaria(const QString &NomeArquivo, const QByteArray &Conteudo) {
    // The attachment's name is cleaned before it becomes part of a path; when nothing usable is
    // left, the call fails before writing.
    const QString nome = os::NomeArquivoSeguro(NomeArquivo);
    if (nome.isEmpty()) throw data::Exception(QStringLiteral("O anexo não tem um nome de arquivo válido."));
    const QString caminho = os::CaminhoTemporarioPrivado(nome);
    // Truncate replaces an earlier copy of the same name, so no tail of a longer one remains.
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw data::Exception(QStringLiteral("Não foi possível gravar o arquivo ") + caminho +
                              QStringLiteral(": ") + os::TextoErroArquivo(f));
    f.write(Conteudo);
    // Closed before opening, so that buffered bytes are in the file when another program reads it.
    f.close();
    // The answer is not used: the caller gets the path even when the user declines to open the
    // file or no program takes it.
    AbreArquivo(caminho);
    return caminho;
}

bool ImprimeArquivo(const QString &Arquivo, void *) {
    if (Arquivo.isEmpty() || !QFileInfo(Arquivo).isFile()) return false;
    return os::ImprimeNoShell(Arquivo);
}

bool ExecutaComoAdministrador(const QString &, const QString &) {
    return false;
}

// A library that does not load ends the call silently, even with MostraMensagem set. The unnamed
// flag has no effect.
void RegistraDLL(const QString &ArquivoDLL, bool, bool MostraMensagem) {
    // Shared libraries are found by the loader and need no registration: a
    // library that loads is ready for use.
    if (!DLLCarregavel(ArquivoDLL)) return;
    if (MostraMensagem)
        MessageDlg(QStringLiteral("DLL %1 registrada com sucesso!").arg(ArquivoDLL), mtInformation, {mbOK});
}

bool DLLCarregavel(const QString &Arquivo) {
    return os::BibliotecaCarregavel(Arquivo);
}

QString CaminhoRegsvr32() {
    // An empty result tells the caller that the program is not in the system folder.
    const QString p = PastaSistema() + QStringLiteral("/regsvr32.exe");
    return QFileInfo::exists(p) ? p : QString();
}

QString PastaSistema() {
    return os::PastaSistema();
}

QString PastaTemporaria() {
    return os::PastaTemporariaPrivada();
}

QString PastaEspecial(int CSIDL) {
    return os::PastaEspecial(CSIDL);
}

QString PastaDadosComuns() {
    return PastaEspecial(0x0023);
}

void InstalaPDFSplitMerge(bool) {}

void JuntaPDF(const QStringList &Arquivos, const QString &NomeArquivo, QString &Caminho) {
    const QString destino = os::CaminhoTemporarioPrivado(NomeArquivo);
    try {
        os::JuntaArquivosPDF(Arquivos, destino);
    } catch (const os::ErroOS &e) {
        throw data::Exception(e.Mensagem());
    }
    // Set only after the join succeeds; on an exception the caller's variable keeps its old value.
    Caminho = destino;
}

int ValidaInscricaoEstadual(const QString &Inscricao, const QString &UF) {
    // Exact comparison in capitals; this answer does not depend on the state. In other texts only
    // the dots are removed, so a dash or slash reaches the check as typed.
    if (Inscricao == QLatin1String("ISENTO")) return 0;
    QString semPontos = Inscricao;
    semPontos.remove(QLatin1Char('.'));
    return os::ConsisteInscricaoEstadual(semPontos, UF);
}

// ---------------------------------------------------------------- checks and text

QString ValidaChaveAcesso(const QString &Chave, int CodigoUF, const QString &CNPJ,
                          const QDateTime &DataEmissao, int Modelo, int Serie, int Numero,
                          const QString &CNPJAlternativo) {
    const QString crlf = QStringLiteral("\r\n");
    // The length comes first because the positions read below rely on it. A non-digit among the
    // first 43 characters does not give a message: CalculaModulo11 throws EConvertError.
    if (Chave.size() != 44) return QStringLiteral("Chave de Acesso deve possuir 44 dígitos") + crlf;
    // Position 35 is the emission type, 1 to 9: a key with 0 there was never
    // issued, whatever its check digit says.
    if (CalculaModulo11(Chave.left(43), 9, false) != Chave.mid(43, 1) || Chave.at(34) == QLatin1Char('0'))
        return QStringLiteral("Chave de Acesso Inválida!") + crlf;
    // Without a CNPJ only the key itself is checked and the remaining arguments are ignored.
    if (CNPJ.isEmpty()) return QString();

    // Takes positions counted from 1, both ends included, as the key's layout is written: parte(5,
    // 6) is mid(4, 2).
    auto parte = [&Chave](int de, int ate) { return Chave.mid(de - 1, ate - de + 1); };
    auto inteiro = [&](int de, int ate) { return parte(de, ate).toInt(); };
    // Differences are collected, not returned at the first one, so the user sees them together. An
    // invalid DataEmissao formats as empty text and is reported as both a wrong month and a wrong
    // year.
    QString erros;
    if (inteiro(1, 2) != CodigoUF) erros += QStringLiteral("   Estado inválido") + crlf;
    if (parte(5, 6) != DataEmissao.toString(QStringLiteral("MM")))
        erros += QStringLiteral("   Mês Inválido") + crlf;
    if (parte(3, 4) != DataEmissao.toString(QStringLiteral("yy")))
        erros += QStringLiteral("   Ano Inválido") + crlf;
    const int serieChave = inteiro(23, 25);
    // For series 890 to 899 the document inside the key is not compared with the one given.
    if (!(serieChave >= 890 && serieChave <= 899)) {
        const QString doc = parte(7, 20);
        // CNPJ is filled with zeros to 14, so an 11-digit CPF matches a key that holds it after
        // three zeros. CNPJAlternativo is compared as it comes and must already have the 14
        // positions.
        const bool confere =
            doc == ZerosEsquerda(CNPJ, 14) || (!CNPJAlternativo.isEmpty() && doc == CNPJAlternativo);
        if (!confere) erros += QStringLiteral("   CNPJ/CPF inválido") + crlf;
    }
    if (inteiro(21, 22) != Modelo) erros += QStringLiteral("   Modelo inválido") + crlf;
    if (serieChave != Serie) erros += QStringLiteral("   Série inválida") + crlf;
    if (inteiro(26, 34) != Numero) erros += QStringLiteral("   Número inválido") + crlf;
    if (erros.isEmpty()) return QString();
    return QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: ") + crlf +
           erros + QStringLiteral("Por Favor Corrija a Informação e Tente Novamente!");
}

// True for an empty text, so callers test for that themselves. Accented letters are refused, and
// so is '@', which is how ValidaEmail rejects a second one in the domain.
bool CaracteresEmailValidos(const QString &Texto) {
    for (QChar c : Texto) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                        u == '-' || u == '.' || u == '_';
        if (!ok) return false;
    }
    return true;
}

bool ValidaEmail(const QString &Email) {
    // A blank address counts as valid; a caller that requires one must test for that separately.
    // Any other text is not trimmed, so a blank at either end makes it invalid.
    if (Trim(Email).isEmpty()) return true;
    const int arroba = Email.indexOf(QLatin1Char('@'));
    if (arroba < 0) return false;
    const QString usuario = Email.left(arroba);
    const QString dominio = Email.mid(arroba + 1);
    // Five characters is the length of a domain such as "a.com"; "x.br" has four and is refused.
    if (usuario.isEmpty() || dominio.size() < 5) return false;
    const int ponto = dominio.indexOf(QLatin1Char('.'));
    // Counts what follows the first dot, so at least two characters must come after it.
    if (ponto < 0 || dominio.size() - ponto - 1 < 2) return false;
    return CaracteresEmailValidos(usuario) && CaracteresEmailValidos(dominio);
}

QString CriptografaTexto(const QString &Modo, const QString &Texto, const QString &Chave) {
    // An unknown mode returns an empty text before the key is looked at, so it does not raise the
    // missing-key error.
    if (Modo != QLatin1String("E") && Modo != QLatin1String("D"))
        return QString();
    const QString instalacao = ChaveInstalacao();
    // Stored values are read back with the installation's key: a text
    // enciphered without it could not be read once the key is set, and one
    // deciphered without it would come back as garbage.
    if (instalacao.isEmpty())
        throw data::Exception(QStringLiteral("Chave de criptografia da instalação não configurada "
                                             "(ERP_CHAVE_CRIPTOGRAFIA)."));
    // Cannot be empty after the test above, so the modulo by its size is valid. Both parts and
    // their order must match between enciphering and deciphering.
    const QString k = Chave + instalacao;
    int posicao = 0;
    // Gives the low byte of each key character in turn and starts over at the end; posicao is
    // shared with both branches through the capture.
    auto proximaChave = [&]() -> int {
        const int v = k.at(posicao).unicode() & 0xFF;
        posicao = (posicao + 1) % k.size();
        return v;
    };
    if (Modo == QLatin1String("E")) {
        // A random first byte, written in front of the result, makes the same text come out
        // differently each time. Deciphering starts from it.
        int anterior = int(QRandomGenerator::system()->bounded(256));
        QString r;
        r.reserve(Texto.size() * 2 + 2);
        r += HexDigito(anterior >> 4);
        r += HexDigito(anterior);
        for (QChar c : Texto) {
            // Each byte depends on the one before. With anterior 10, 'A' (65) and key byte 49: 75
            // xor 49 is 122, written "7A".
            const int v = ((anterior + c.unicode()) % 255) ^ proximaChave();
            r += HexDigito(v >> 4);
            r += HexDigito(v);
            anterior = v;
        }
        return r;
    }
    if (Modo == QLatin1String("D")) {
        int anterior = LeHex(Texto, 0);
        // The shortest readable text has four digits: the first byte and one character.
        if (Texto.size() < 4)
            throw EConvertError(QStringLiteral("\"%1\" não é um texto cifrado válido").arg(Texto));
        QString r;
        // Starts after the first byte; a single digit left at the end is ignored.
        for (int i = 2; i + 1 < Texto.size(); i += 2) {
            const int c = LeHex(Texto, i);
            const int d = c ^ proximaChave();
            // Undoes the modulo 255. With anterior 10 and d 75 the code is 65; with anterior 200
            // and d 10 the sum had wrapped, and 10 - 200 + 255 is again 65. This recovers codes 1
            // to 254.
            const int codigo = anterior < d ? d - anterior : d - anterior + 255;
            r += QChar(char16_t(codigo));
            // Chains on the enciphered byte, not the deciphered one, to match the other branch.
            anterior = c;
        }
        return r;
    }
    return QString();
}

QString SubstituiTexto(const QString &Texto, const QString &Antigo, const QString &Novo) {
    // An empty search text would match at every position and scatter Novo through the result.
    if (Antigo.isEmpty()) return Texto;
    QString r = Texto;
    r.replace(Antigo, Novo, Qt::CaseSensitive);
    return r;
}

QStringList SeparaTexto(const QString &Texto, const QString &Separador) {
    QString t = Texto;
    // Line breaks are removed, not taken as separators: the words on either side of one are
    // joined.
    t.remove(QStringLiteral("\r\n"));
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    // Gives an empty list, where the code below would give a list with one empty entry.
    if (t.isEmpty()) return {};
    QStringList r;
    QString atual;
    for (QChar c : t) {
        // Each character of Separador separates by itself: "a;b,c" with ";," gives three entries.
        // Neighbouring separators give empty entries, and so does one at the end: "a;b;" gives
        // "a", "b" and "".
        if (Separador.contains(c)) {
            r << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    r << atual;
    return r;
}

QString JuntaLinhas(const QString &Texto) {
    QString t = Texto;
    // The pair must be replaced before the lone carriage return, or each Windows line break would
    // count as two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = t.split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast(); // a closing line break makes no line of its own
    QString r;
    // An empty line inside the text still adds its blank, so "a", an empty line and "b" give two
    // blanks between the letters.
    for (const QString &l : linhas)
        r += Trim(l) + QLatin1Char(' ');
    return Trim(r);
}

QString NomeArquivoValido(const QString &Texto) {
    QString r = Texto;
    // Replaces one for one the characters Windows does not allow in a file name: "NF 12/2024"
    // becomes "NF 12-2024". Path separators are among them, so pass a name and not a whole path.
    for (QChar &c : r)
        if (QStringLiteral("\"*/:<>?\\|").contains(c)) c = QLatin1Char('-');
    return r;
}

QString LimpaCMC7(const QString &Texto) {
    // The listed symbols are dropped, not replaced, so the result gets shorter; everything else
    // stays, letters and blanks included.
    QString r;
    for (QChar c : Texto)
        if (!QStringLiteral("!:<>?Çç").contains(c)) r += c;
    return r;
}

QString NomeEstacao() {
    const QString cliente = QProcessEnvironment::systemEnvironment().value(QStringLiteral("ClientName"));
    const QString t = Trim(cliente);
    // The client name is refused when it is blank, a known filler, shorter than four characters or
    // contains unreadable characters; the computer's own name, cut to 15 characters, then takes
    // its place.
    const bool usaComputador = t.isEmpty() || t == QLatin1String("Console") ||
                               t == QLatin1String("MS Sans Serif") || t.size() < 4 ||
                               cliente.contains(QLatin1Char('?')) || cliente.contains(QChar(0x00FF));
    if (usaComputador) return os::NomeComputador().left(15).toUpper();
    // The name is tested trimmed but returned with its blanks; BuscaImpressoraCheque trims it
    // again before searching.
    return cliente.toUpper();
}

// Both values are evaluated by the caller before the call, unlike with the ?: operator, so neither
// may depend on the condition being true. An invalid condition counts as false.
QVariant SeEntaoSenao(const QVariant &Condicao, const QVariant &SeVerdadeiro, const QVariant &SeFalso) {
    return Condicao.toBool() ? SeVerdadeiro : SeFalso;
}

QString NomeDoMes(int Mes) {
    // A month outside the list gives an empty text.
    return MesPorExtenso(Mes);
}
