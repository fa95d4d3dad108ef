// The NFS-e tab of the manager: the list of service invoices, the RPS of
// each one in TX2, the batch send, the resolve, the reading of the
// middleware's replies and their effect on the invoices, the e-mail resend,
// and the dialog of an RPS key.
#include "edocs/manager/U_eDocNFSe.h"

#include "edocs/core/eDocRetornos.h"
#include "edocs/manager/U_eDoc.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/Extenso.h"

#include <QMutex>
#include <libpq-fe.h>

#include <memory>
#include <QRegularExpression>

using namespace ui;

// ---------------------------------------------------------------- key dialog

namespace edoc {

namespace {
// Guards both gravacao and gravadas. Each function that touches either of them takes this lock for
// the shortest span it can, and none holds it while calling other code or the database.
QMutex mutexChaves;
GravacaoChaveNFSe gravacao;
// Handle and key pairs kept in memory. GravaChaveNFSe adds to it just when no gravacao function is
// set, and the list grows until LimpaChavesNFSeGravadas empties it.
QList<QPair<QString, QString>> gravadas;
} // namespace

// Sets the function that takes over the storing of keys. An empty one restores the default path of
// GravaChaveNFSe, which is the in-memory list plus the table.
void DefineGravacaoChaveNFSe(GravacaoChaveNFSe g) {
    QMutexLocker l(&mutexChaves);
    gravacao = std::move(g);
}

namespace {
// The middleware's data through a connection of its own (the session's
// server, database and login), so that a key stays whatever the screen's
// transaction does.
data::TDatabase *ConexaoMiddleware() {
    static std::unique_ptr<data::TDatabase> db;
    // The connection is built once and reused while it stays connected. When it has dropped, or
    // when an earlier Open threw and left db set but not connected, the rest of the function
    // builds a new one, and the assignment to the unique_ptr destroys the old one.
    if (db && db->Connected()) return db.get();
    data::TDatabase *base = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    PGconn *origem = base ? base->Handle() : nullptr;
    if (!origem) throw data::Exception(QStringLiteral("Conexão com os dados do Manager eDoc não disponível."));
    QStringList partes;
    // PQconninfo gives the options the live session is using, in an array that the caller must
    // release with PQconninfoFree. Rebuilding the string from them means no second copy of the
    // login settings has to be kept elsewhere.
    if (PQconninfoOption *opcoes = PQconninfo(origem)) {
        for (PQconninfoOption *o = opcoes; o->keyword; ++o) {
            const QByteArray chave(o->keyword);
            // An option with no value is left out, so libpq applies its own default instead of
            // receiving an empty string.
            if (!o->val || !*o->val || chave == "replication") continue;
            QString valor = QString::fromUtf8(o->val);
            // Inside the single quotes of a libpq connection string, a backslash and a quote must
            // each be escaped. The backslash goes first: a'b\c becomes a\'b\\c. In the other order
            // the backslash just added before the quote would itself be doubled, and the quote
            // would then end the value early.
            valor.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
            partes << QString::fromLatin1(chave) + QStringLiteral("='") + valor + QLatin1Char('\'');
        }
        PQconninfoFree(opcoes);
    }
    db = std::make_unique<data::TDatabase>();
    db->DatabaseName = QStringLiteral("Manager_eDoc_NFSe");
    db->ConnectionString = partes.join(QLatin1Char(' '));
    db->Open();
    return db.get();
}
} // namespace

// Stores the key of one RPS along one of two paths. With a gravacao function set, that function
// gets the handle and key and nothing else happens. Without one, the pair goes to gravadas and,
// for a positive invoice id, also to the table. The dialog calls it with a typed key, and
// EnviarLoteNFSe with a known key for a new handle.
void GravaChaveNFSe(const QString &handle, const QString &chave, qint64 idNotaFiscal) {
    GravacaoChaveNFSe g;
    {
        // The function object is copied under the lock and called after the lock is released.
        // QMutex is not recursive by default, so a callback that came back into
        // DefineGravacaoChaveNFSe or ChavesNFSeGravadas with the lock still held would wait on
        // itself.
        QMutexLocker l(&mutexChaves);
        g = gravacao;
        if (!g) gravadas << qMakePair(handle, chave);
    }
    if (g) {
        g(handle, chave);
        return;
    }
    // Without a real invoice id there is no row to key on, so the pair stays in the memory list
    // alone.
    if (idNotaFiscal <= 0) return;
    data::TDatabase *db = ConexaoMiddleware();
    // One row is kept per invoice. A second send of the same invoice gets a new handle, and the
    // conflict branch then overwrites handle, key and date instead of failing on the duplicate id.
    db->Execute(QStringLiteral("INSERT INTO VORNA_NFE.MANAGER_NFSE_CHAVE (ID_NOTA_FISCAL, HANDLE, CHAVE) VALUES ($1, $2, $3)\n"
                               "ON CONFLICT (ID_NOTA_FISCAL) DO UPDATE SET HANDLE = EXCLUDED.HANDLE, CHAVE = EXCLUDED.CHAVE,\n"
                               "  DATA = localtimestamp"),
                {idNotaFiscal, handle, chave});
    // This connection belongs to no screen, so no one else would end a transaction left open on
    // it. Without the commit the key could be lost when the connection closes.
    if (db->InTransaction()) db->Commit();
}

// Looks up the key stored earlier for an invoice, or gives an empty string when the id is not
// positive or no key is stored. It reads the table alone: keys held in gravadas or passed to a
// gravacao function are not seen here.
QString ChaveNFSeConhecida(qint64 idNotaFiscal) {
    if (idNotaFiscal <= 0) return {};
    data::TDatabase *db = ConexaoMiddleware();
    const QVariant v = db->ExecuteScalar(
        QStringLiteral("SELECT CHAVE FROM VORNA_NFE.MANAGER_NFSE_CHAVE WHERE ID_NOTA_FISCAL = $1"), {idNotaFiscal});
    // A read can open a transaction too. Ending it keeps this long-lived connection from sitting
    // idle inside one.
    if (db->InTransaction()) db->Commit();
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// Returns a copy made under the lock, so the caller can walk it while other keys are being stored.
QList<QPair<QString, QString>> ChavesNFSeGravadas() {
    QMutexLocker l(&mutexChaves);
    return gravadas;
}

void LimpaChavesNFSeGravadas() {
    QMutexLocker l(&mutexChaves);
    gravadas.clear();
}

} // namespace edoc

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(TComponent *AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("F_eDocSetaChaveNFSe"));
    SetCaption(QStringLiteral("Informe Chave NFSe"));
    Position = poScreenCenter;
    SetBounds(0, 0, 420, 140);
    lblNumero = Make<TLabel>(this, QStringLiteral("lblNumero"), this);
    lblNumero->SetBounds(8, 10, 400, 15);
    edNFSe = Make<TEdit>(this, QStringLiteral("edNFSe"), this);
    edNFSe->SetBounds(8, 32, 396, 21);
    btnOK = Make<TButton>(this, QStringLiteral("btnOK"), this);
    btnOK->SetCaption(QStringLiteral("&OK"));
    btnOK->SetBounds(236, 72, 80, 26);
    btnCancelar = Make<TButton>(this, QStringLiteral("btnCancelar"), this);
    btnCancelar->SetCaption(QStringLiteral("&Cancelar"));
    btnCancelar->SetBounds(324, 72, 80, 26);
    btnOK->OnClick = [this](TObject *s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject *) { SetModalResult(mrCancel); };
    btnOK->Default = true;       // Enter in the key confirms it
    btnCancelar->Cancel = true;  // Esc leaves
}

// Must run before ShowModal, since btnOKClick stores the key under the handle and invoice id set
// here. The edit is cleared so that no key from an earlier use remains.
void TF_eDocSetaChaveNFSe::Prepara(const QString &h, const QString &n, qint64 id) {
    handle = h;
    idNotaFiscal = id;
    numero = n;
    lblNumero->SetCaption(QStringLiteral("NFSe: ") + n);
    edNFSe->SetText(QString());
}

// A blank key, or one of spaces alone, keeps the dialog open and returns the focus to the edit.
// Otherwise the key is stored before the modal result is set, so an exception from GravaChaveNFSe
// leaves the dialog without mrOk.
void TF_eDocSetaChaveNFSe::btnOKClick(TObject *) {
    const QString chave = edNFSe->Text().trimmed();
    if (chave.isEmpty()) {
        MessageDlg(QStringLiteral("Informe a chave da NFSe!"), mtWarning, {mbOK});
        edNFSe->SetFocus();
        return;
    }
    edoc::GravaChaveNFSe(handle, chave, idNotaFiscal);
    SetModalResult(mrOk);
}

// ---------------------------------------------------------------- helpers

namespace {

data::TDatabase *Banco() {
    return data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
}

QStringList Linhas(const QString &texto) {
    // The CRLF pair comes first in the pattern so that it counts as one break. Empty lines are
    // dropped, so value(0) on the result is the first line with content, and an empty reply gives
    // an empty list.
    static const QRegularExpression fim(QStringLiteral("\r\n|\n|\r"));
    return texto.split(fim, Qt::SkipEmptyParts);
}

// The text between `inicio` and the next ")" (empty when either is missing).
QString Entre(const QString &linha, const QString &inicio) {
    // The opening parenthesis belongs to `inicio`, and the search ignores case. For the line
    // "RPS(123) série(1)", "rps(" gives "123" and "série(" gives "1". The closing parenthesis is
    // looked for after the marker, so an earlier one in the line does no harm.
    const int i = linha.indexOf(inicio, 0, Qt::CaseInsensitive);
    if (i < 0) return {};
    const int a = i + inicio.size();
    const int j = linha.indexOf(QLatin1Char(')'), a);
    return j < 0 ? QString() : linha.mid(a, j - a).trimmed();
}

bool SoDigitosNaoVazio(const QString &s) {
    if (s.isEmpty()) return false;
    for (const QChar c : s)
        if (!c.isDigit()) return false;
    return true;
}

// The columns asked of the middleware, in the order it sends them back. InterpretarRetornoNFSe
// matches them by position, so a field added, removed or moved here needs the same change in its
// list of targets.
const QString kCamposNFSe = QStringLiteral(
    "nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc");

// Birigui has its own tags, its own order of TX2 blocks and its own city names in some requests.
// The name is compared without regard to case or outer spaces, so the spelling in the parameters
// may vary that much.
bool EhBirigui(const QString &cidade) {
    return cidade.trimmed().compare(QStringLiteral("BIRIGUI"), Qt::CaseInsensitive) == 0;
}

// The money of an RPS: two decimals with a point.
QString Valor2(const QString &coluna) {
    // FM drops the padding, and the 0 positions keep a digit before the point and both decimals: 0
    // gives 0.00, 0.5 gives 0.50 and 1234.5 gives 1234.50. The mask holds twelve integer digits; a
    // longer number comes out as # signs. A null stays null.
    return QStringLiteral("to_char(") + coluna + QStringLiteral(", 'FM999999999990.00')");
}

} // namespace

// ---------------------------------------------------------------- opening

bool TF_eDoc::AbaNFSeAtiva() {
    return TabSheetNFSe->TabVisible() && PageControl1->ActivePage() == TabSheetNFSe;
}

void TF_eDoc::CarregarModosNFSe() {
    comboModo->Items()->Clear();
    comboModo->Items()->Add(QStringLiteral("Normal"));
    comboModo->SetItemIndex(0);
}

// Builds the grid and the list's SQL once; later calls return at the first line. It must run
// before the query's CHAVE parameter is set, because that parameter comes from the SQL assigned
// here.
void TF_eDoc::criarGradeNFSe() {
    if (DBGridNFSe) return;
    static const TColunaGrade colunas[] = {
        {"SEL", "", 24},
        {"MODELO", "Modelo", 44},
        {"ESPECIE", "Esp", 36},
        {"SERIE", "Série", 40},
        {"NUMERO_DOCUMENTO", "Documento", 70},
        {"SITUACAO_NOTA", "Situação", 100},
        {"MODO", "Modo", 80},
        {"CATEGORIA", "Categoria", 70},
        {"CODIGO_ENTIDADE_DEST", "Código", 60},
        {"NOME_DEST", "Destinatário", 220},
        {"DATA_EMISSAO", "Emissão", 120},
        {"DATA_SAIDA_ENTRADA", "Saída", 120},
        {"VALOR_TOTAL", "Valor Total", 90},
        {"CRIACAO", "Criação", 150},
    };
    // the ticks live in the list's cache and in NFSeMarcadas
    DBGridNFSe = criarGradeMarcada(QStringLiteral("DBGridNFSe"), TabSheetNFSe, DS_NFSe, Q_NFSe, NFSeMarcadas,
                                   QStringLiteral("ID_NOTA_FISCAL"), colunas, {});
    // Hooked before any opening of the list, so that NFSeMarcadas is filled from the SEL column
    // each time the query opens.
    Q_NFSe.AfterOpen = [this](data::TDataSet *d) { Q_NFSeAfterOpen(d); };
    // SEL starts at 1 for the situations P and D, which arrive already ticked. The receivable is
    // fetched as the MIN in a subquery and not by a join, so an invoice with three instalments
    // still gives a single row in the list.
    Q_NFSe.SetSQLText(QStringLiteral(
        "SELECT CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END AS SEL,\n"
        "       NF.MODELO_DOCUMENTO AS MODELO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO,\n"
        "       vorna_nfe.descricao_situacao(NF.SITUACAO) AS SITUACAO_NOTA,\n"
        "       vorna_nfe.descricao_forma_emissao(NF.FORMA_EMISSAO) AS MODO, NF.CATEGORIA,\n"
        "       NF.ID_ENTIDADE_DESTINO AS ID_ENTIDADE_DEST, E.CODIGO_ENTIDADE AS CODIGO_ENTIDADE_DEST,\n"
        "       E.NOME AS NOME_DEST, NF.DATA_EMISSAO, NF.DATA_SAIDA_ENTRADA, NF.VALOR_TOTAL,\n"
        "       NF.USUARIO_CRIACAO || ' ' || to_char(NF.DATA_CRIACAO, 'DD/MM/YYYY') AS CRIACAO,\n"
        "       NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.SITUACAO, NF.CODIGO_EMPRESA, NF.TIPO_DOCUMENTO,\n"
        "       NF.FORMA_EMISSAO, NF.SEQUENCIAL_NOTA_SAIDA, NF.USUARIO_CRIACAO,\n"
        "       (SELECT MIN(T.SEQUENCIAL_TITULO_RECEBER) FROM VORNA_FIN.TITULO_RECEBER T\n"
        "         WHERE T.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA) AS SEQUENCIAL_TITULO_RECEBER,\n"
        "       CAST('' AS varchar(60)) AS LINHA_DIGITAVEL\n"
        "  FROM VORNA_NFE.NOTA_FISCAL NF\n"
        "  LEFT JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINO\n"
        " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = :CHAVE)\n"
        " ORDER BY NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO"));
}

void TF_eDoc::Q_NFSeAfterOpen(data::TDataSet *DataSet) {
    if (data::TField *f = DataSet->FindField(QStringLiteral("VALOR_TOTAL")))
        f->DisplayFormat = QStringLiteral("#,0.00");
    // The set is rebuilt from the rows just read, so ticks from an earlier opening are lost here.
    // atualizarListaNFSe, which wants to keep them, copies the set before it reopens the query.
    NFSeMarcadas.clear();
    if (!DataSet->FindField(QStringLiteral("SEL"))) return;
    for (DataSet->First(); !DataSet->Eof(); DataSet->Next())
        if (DataSet->FieldByName(QStringLiteral("SEL")).AsInteger() == 1)
            NFSeMarcadas.insert(DataSet->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt());
    DataSet->First();
}

// Each action calls SelecionarNFSe at the moment it runs and not when it is registered, so it
// works on the ticks as they are at the click.
void TF_eDoc::registrarAcoesNFSe() {
    Acoes[QStringLiteral("Envia")][TabSheetNFSe] = [this] { EnviarNFSeSelecionadas(SelecionarNFSe()); };
    Acoes[QStringLiteral("Resolve")][TabSheetNFSe] = [this] { ResolverNFSeSelecionadas(SelecionarNFSe()); };
    Acoes[QStringLiteral("Reenvia Email")][TabSheetNFSe] = [this] { gerenciaReenvioemailsNFSe(SelecionarNFSe()); };
}

// Turns the shared form into the NFS-e screen and opens the list. The value received is a key of
// VORNA.CLAUSULA_IN: the rows shown are the invoices whose ids were stored under that key
// beforehand. The grid comes first because it gives Q_NFSe its SQL and so its CHAVE parameter.
void TF_eDoc::abrirNFSe(qint64 chave) {
    for (TTabSheet *t : {TabSheetNFe, TabSheetCTe, TabSheetMDFe, TabSheetPedido, TabSheetRomaneio, TabSheetViagem})
        t->SetTabVisible(false);
    TabSheetNFSe->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetNFSe);
    for (TButton *b : {btnExportaXML, btnRecibo}) b->SetVisible(false);
    criarGradeNFSe();
    registrarAcoesNFSe();
    chaveNFSe_ = chave;
    Q_NFSe.Close();
    Q_NFSe.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    Q_NFSe.Open();
}

bool TF_eDoc::prepararNFSe() {
    // The company of the first row configures the manager for the whole list, so the list must not
    // be empty; gerenciarNFSe checks that before it calls here.
    Q_NFSe.First();
    const qint64 empresa = Q_NFSe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt();
    configurarManagerOuFalha(QVariant(), empresa);
    VerificaVencimentoCertificado(QStringLiteral("nfse"));
    carregarMotivosContingencia(Q_Parametros.FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString());
    CarregarModosNFSe();
    const int utilizaNFe =
        Banco()
            ->ExecuteScalar(QStringLiteral("SELECT UTILIZA_NFE FROM VORNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = $1"),
                            {empresa})
            .toInt();
    // Just the value 1 shows Panel1. Zero, another number or a null, which toInt turns into 0,
    // gives the printing panel instead, with the form made shorter by the height of the hidden
    // panel: a Panel1 of 100 would leave 507.
    if (utilizaNFe != 1) {
        Panel1->SetVisible(false);
        Pnl_Impressao->SetVisible(true);
        SetHeight(607 - Panel1->Height());
        if (TButton *b = Find<TButton>(QStringLiteral("BtnCancelaFormulario"))) b->SetEnabled(false);
    } else {
        Panel1->SetVisible(true);
        Pnl_Impressao->SetVisible(false);
        SetHeight(600);
    }
    return true;
}

// Runs the whole NFS-e session: opens the list, configures the manager, then shows the form
// modally. An empty list or a failed configuration ends in a message and the form is not shown.
// Despite its name, the argument is passed on as the CLAUSULA_IN key of the list.
void TF_eDoc::gerenciarNFSe(qint64 id_nota_fiscal) {
    abrirNFSe(id_nota_fiscal);
    if (Q_NFSe.IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), mtWarning, {mbOK});
        return;
    }
    try {
        prepararNFSe();
    } catch (const data::Exception &e) {
        Application->MessageBox(
            QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r") +
                e.Message(),
            Caption(), MB_ICONERROR);
        return;
    }
    // True just while the modal form is up. The catch resets it and throws again, so an exception
    // out of ShowModal cannot leave the form marked as still managing.
    gerenciandoNFSe_ = true;
    try {
        ShowModal();
    } catch (...) {
        gerenciandoNFSe_ = false;
        throw;
    }
    gerenciandoNFSe_ = false;
    if (Q_NFSe.Active() && !Q_NFSe.IsEmpty()) Q_NFSe.Edit();
    CarregarModosNFSe();
}

// ---------------------------------------------------------------- selection and buttons

data::TQuery &TF_eDoc::SelecionarNFSe() {
    // Ends an edit still pending in the list before the selection is read.
    if (Q_NFSe.Active()) Q_NFSe.CheckBrowseMode();
    // The ticked ids travel through CLAUSULA_IN under key 1, which is emptied first so that ids of
    // an earlier selection do not come back. With nothing ticked the result is an open, empty
    // query, and the actions have to deal with that.
    LimpaClausulaIn(1);
    for (qint64 id : NFSeMarcadas) InsereClausulaIn(1, id);
    // The query is a shared member, so each call replaces the selection returned by the one
    // before. It reads the invoices afresh from the table, which gives the actions the current
    // SITUACAO and not the one the grid loaded.
    Q_NFeSelecionada.Close();
    Q_NFeSelecionada.SetSQLText(QStringLiteral(
        "SELECT NF.ID_NOTA_FISCAL, NF.SITUACAO, NF.CODIGO_EMPRESA, NF.NUMERO_DOCUMENTO AS NUMERO_NOTA,\n"
        "       NF.NUMERO_DOCUMENTO, NF.SERIE, NF.CHAVE_ACESSO, NF.ID_ENTIDADE_DESTINO AS ID_ENTIDADE_DEST,\n"
        "       E.NOME AS NOME_DEST\n"
        "  FROM VORNA_NFE.NOTA_FISCAL NF\n"
        "  LEFT JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINO\n"
        " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1)\n"
        " ORDER BY NF.SERIE, NF.NUMERO_DOCUMENTO"));
    Q_NFeSelecionada.Open();
    return Q_NFeSelecionada;
}

void TF_eDoc::atualizarListaNFSe() {
    if (!Q_NFSe.Active()) return;
    // A copy is needed because the reopening below fires Q_NFSeAfterOpen, which refills
    // NFSeMarcadas with the P and D rows. The loop then keeps the ids that were ticked before and
    // are still in the list: with 10, 11 and 12 ticked and 11 gone from the rows, 10 and 12
    // remain.
    const QSet<qint64> marcadas = NFSeMarcadas;
    Q_NFSe.Close();
    Q_NFSe.Open();
    // the ticks the user left stay, as far as the rows may still be ticked
    NFSeMarcadas.clear();
    for (Q_NFSe.First(); !Q_NFSe.Eof(); Q_NFSe.Next()) {
        const qint64 id = Q_NFSe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt();
        if (marcadas.contains(id)) NFSeMarcadas.insert(id);
    }
    Q_NFSe.First();
}

void TF_eDoc::ReiniciarStatusNFSe() {
    // The enabled button serves as the sign that there is a status to reset. Once it is disabled,
    // further calls do nothing.
    if (!btnAtualizaStatus->Enabled()) return;
    btnAtualizaStatus->SetEnabled(false);
    PnlProtocolo->SetVisible(false);
    lblInfoCertificado->SetCaption(QString());
    lblAmbiente->SetCaption(QStringLiteral("Produção"));
    comboModo->SetItemIndex(0);
    comboModo->SetEnabled(false);
    GroupBoxMotivoContingencia->SetVisible(false);
    lblSefaz->SetCaption(QStringLiteral("-"));
    if (TLabel *l = Find<TLabel>(QStringLiteral("lblScan"))) l->SetCaption(QStringLiteral("-"));
    TimerAtualizaStatus->SetEnabled(false);
}

// Sends the selection and then handles its bank slips. An exception that reaches this level is
// written in red to the log and skips the remaining steps, while errors of single reply lines are
// already dealt with inside EnviarLoteNFSe.
void TF_eDoc::EnviarNFSeSelecionadas(data::TQuery &query) {
    try {
        if (!ValidarSelecaoNotas(query, QStringLiteral("E"), QStringLiteral("NFS-e"))) return;
        if (!query.IsEmpty()) ReiniciarStatusNFSe();
        RichProgresso->Clear();
        EnviarLoteNFSe(query);
        exibirLog(QString(), clBlack);
        // When SeguimentoBoletosNFSe is set it takes the place of ProcessarBoletosEnviados; the
        // two are not run together. Both get the same selection query that was sent.
        if (SeguimentoBoletosNFSe)
            SeguimentoBoletosNFSe(query);
        else
            ProcessarBoletosEnviados(query);
        atualizarListaNFSe();
    } catch (const data::Exception &e) {
        exibirLog(e.Message(), clRed);
    }
}

void TF_eDoc::ResolverNFSeSelecionadas(data::TQuery &query) {
    try {
        if (!ValidarSelecaoNotas(query, QStringLiteral("R"), QStringLiteral("NFS-e"))) return;
        if (!query.IsEmpty()) ReiniciarStatusNFSe();
        RichProgresso->Clear();
        ResolverLoteNFSe(query);
        exibirLog(QString(), clBlack);
        atualizarListaNFSe();
    } catch (const data::Exception &e) {
        exibirLog(e.Message(), clRed);
    }
}

// ---------------------------------------------------------------- the RPS

void TF_eDoc::LinhaImpressoraNFSe(QStringList &lista) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT UTILIZA_IMPRESSAO_EDOC, IMPRESSORA FROM VORNA.USUARIO_PREFERENCIAS\n"
                                " WHERE USERNAME = user"));
    q.Open();
    if (q.IsEmpty()) return;
    const int usa = q.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).AsInteger();
    if (usa == 0) return;
    if (usa == 1 && ComboBoxImpressoras->ItemIndex() <= 0) return;
    lista << QStringLiteral("IMPRESSORA=") + q.FieldByName(QStringLiteral("IMPRESSORA")).AsString();
}

// Builds the "name=value" pairs, parted by "|", that travel in the printing data of the RPS. An
// invoice that is not found gives an empty string, which gerarNFSe replaces according to the
// city's layout.
QString TF_eDoc::DadosImpressaoNFSe(qint64 id_nota_fiscal) {
    Q_DadosImpressaoNFSe.Close();
    // The window count is taken before LIMIT cuts the result, so the single row returned still
    // knows how many receivables there are. The left join gives a row even with none, and TITULOS
    // is then 1 with a null NUMERO_TITULO. In the address, concat_ws skips a null part, so a
    // missing CEP drops its label too.
    Q_DadosImpressaoNFSe.SetSQLText(QStringLiteral(
        "SELECT T.NUMERO_TITULO, to_char(T.DATA_VENCIMENTO, 'DD/MM/YYYY') AS VENCIMENTO,\n"
        "       COUNT(*) OVER () AS TITULOS, NF.VALOR_TOTAL,\n"
        "       to_char(COALESCE(NF.VALOR_TOTAL, 0), 'FM999999999990.00') AS TOTAL_TEXTO,\n"
        "       concat_ws(' - ', concat_ws(', ', COALESCE(C.ENDERECO_COBRANCA, E.ENDERECO),\n"
        "                                  COALESCE(C.NUMERO_COBRANCA, E.NUMERO)),\n"
        "                 COALESCE(C.BAIRRO_COBRANCA, E.BAIRRO),\n"
        "                 concat_ws('/', COALESCE(C.CIDADE_COBRANCA, E.CIDADE), COALESCE(C.UF_COBRANCA, E.UF)),\n"
        "                 'CEP ' || COALESCE(C.CEP_COBRANCA, E.CEP)) AS ENDERECO_COBRANCA\n"
        "  FROM VORNA_NFE.NOTA_FISCAL NF\n"
        "  LEFT JOIN VORNA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
        "  LEFT JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINO\n"
        "  LEFT JOIN VORNA_FIN.CLIENTE C ON C.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINO\n"
        " WHERE NF.ID_NOTA_FISCAL = :ID\n"
        " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO\n"
        " LIMIT 1"));
    Q_DadosImpressaoNFSe.ParamByName(QStringLiteral("ID")).SetValue(id_nota_fiscal);
    Q_DadosImpressaoNFSe.Open();
    if (Q_DadosImpressaoNFSe.IsEmpty()) return {};
    const auto campo = [this](const char *c) { return Q_DadosImpressaoNFSe.FieldByName(QString::fromLatin1(c)); };
    const data::Currency total = campo("VALOR_TOTAL").AsCurrency();
    const qint64 titulos = campo("TITULOS").AsLargeInt();
    const bool semTitulo = campo("NUMERO_TITULO").IsNull();
    // Three receivables give the number of the one due first and the word Parcelado; one gives its
    // number and its due date; none leaves both values empty. The amount in words is worked out
    // from whole cents, so no fraction is lost on the way.
    return QStringLiteral("NumeroFatura=") + (semTitulo ? QString() : campo("NUMERO_TITULO").AsString()) +
           QStringLiteral("|ValorTotalLiquido=") + campo("TOTAL_TEXTO").AsString() +
           QStringLiteral("|DataVencimentoFatura=") +
           (titulos > 1 ? QStringLiteral("Parcelado") : campo("VENCIMENTO").AsString()) +
           QStringLiteral("|PrestacaoServ=xxxxx") + QStringLiteral("|ValorExtenso=") +
           ValorPorExtenso(total.Cents()) + QStringLiteral("|EndCobranca=") +
           campo("ENDERECO_COBRANCA").AsString();
}

QString TF_eDoc::SQLTagsNFSe() {
    // The quoted aliases matter: PostgreSQL would fold unquoted names to small letters, and
    // EscreverTagsTX2 is handed this query to write the tags from. In the environment 2 a fixed
    // municipal registration replaces the company's own. CSLL, IR and INSS are worked out on the
    // service total of the invoice, while PIS and COFINS come summed from the lines.
    return QStringLiteral(
               "SELECT NF.NUMERO_DOCUMENTO AS \"NumeroRps\", NF.SERIE AS \"SerieRps\",\n"
               "       to_char(NF.DATA_EMISSAO, 'YYYY-MM-DD\"T\"HH24:MI:SS') AS \"DataEmissao\",\n"
               "       6 AS \"TipoTributacao\", CE.IBGE AS \"CodigoCidadePrestacao\",\n"
               "       E.NOME AS \"RazaoSocialTomador\", E.ENDERECO AS \"EnderecoTomador\",\n"
               "       E.NUMERO AS \"NumeroTomador\", E.CIDADE AS \"DescricaoCidadeTomador\",\n"
               "       CT.IBGE AS \"CodigoCidadeTomador\", E.UF AS \"UfTomador\",\n"
               "       COALESCE(PA.CODIGO_PAIS, 55) AS \"PaisTomador\",\n"
               "       regexp_replace(E.FONE, '[^0-9]', '', 'g') AS \"TelefoneTomador\",\n"
               "       regexp_replace(E.CEP, '[^0-9]', '', 'g') AS \"CepTomador\", E.BAIRRO AS \"BairroTomador\",\n"
               "       regexp_replace(E.CPF_CNPJ, '[^0-9A-Za-z]', '', 'g') AS \"CpfCnpjTomador\",\n"
               "       E.RG_INSCRICAO AS \"InscricaoEstadualTomador\",\n"
               "       E.INSCRICAO_MUNICIPAL AS \"InscricaoMunicipalTomador\",\n"
               "       CASE WHEN P.AMBIENTE_NFSE = 2 THEN '555555' ELSE EMP.INSCRICAO_MUNICIPAL END\n"
               "         AS \"InscricaoMunicipalPrestador\",\n"
               "       EMP.RAZAO_SOCIAL AS \"razaoSocialPrestador\",\n"
               "       I.ATIVIDADE AS \"CodigoTributacaoMunicipio\",\n"
               "       ") +
           Valor2(QStringLiteral("I.PIS")) + QStringLiteral(" AS \"ValorPis\",\n       ") +
           Valor2(QStringLiteral("I.COFINS")) + QStringLiteral(" AS \"ValorCofins\",\n       ") +
           Valor2(QStringLiteral("ROUND(NS.VALOR_SERVICOS * NS.ALIQUOTA_CSLL / 100, 2)")) +
           QStringLiteral(" AS \"ValorCsll\",\n       ") +
           Valor2(QStringLiteral("ROUND(NS.VALOR_SERVICOS * NS.ALIQUOTA_IR / 100, 2)")) +
           QStringLiteral(" AS \"ValorIr\",\n       ") +
           Valor2(QStringLiteral("ROUND(NS.VALOR_SERVICOS * NS.ALIQUOTA_INSS / 100, 2)")) +
           QStringLiteral(" AS \"ValorInss\",\n"
                          "       to_char(I.QUANTIDADE, 'FM999999999990.####') AS \"QuantidadeServicos\",\n"
                          "       I.DESCRICAO AS \"DiscriminacaoServico\",\n       ") +
           Valor2(QStringLiteral("I.UNITARIO")) + QStringLiteral(" AS \"ValorUnitarioServico\",\n"
                                                                 "       to_char(I.ISS, 'FM990.00') AS \"AliquotaISS\",\n"
                                                                 "       2 AS \"IssRetido\", NF.ID_NOTA_FISCAL AS \"idIntegracao\",\n"
                                                                 "       :DADOS_IMPRESSAO || '|Observacao=' || COALESCE(NS.OBSERVACAO_CORPO, '') AS \"dadosimpressao\",\n"
                                                                 "       NF.ID_NOTA_FISCAL\n") +
           SQLOrigemNFSe();
}

QString TF_eDoc::SQLOrigemNFSe() {
    // the service lines summed: PIS and COFINS each rounded per line (the
    // server's ROUND, half away from zero) and then added; the description
    // and activity of the line of the largest value, the largest unit value
    // and ISS rate
    return QStringLiteral(
        "  FROM VORNA_NFE.NOTA_FISCAL NF\n"
        "  JOIN VORNA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
        "  JOIN VORNA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
        "  LEFT JOIN VORNA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
        "  LEFT JOIN LATERAL (SELECT C.CODIGO_MUNICIPIO_IBGE AS IBGE FROM VORNA_FIN.CIDADE C\n"
        "              WHERE upper(C.DESCRICAO) = upper(EMP.CIDADE) AND C.UF = EMP.UF\n"
        "              ORDER BY C.ID_CIDADE LIMIT 1) CE ON TRUE\n"
        "  LEFT JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = COALESCE(NF.ID_ENTIDADE_DESTINO, NS.ID_ENTIDADE)\n"
        "  LEFT JOIN LATERAL (SELECT C.CODIGO_MUNICIPIO_IBGE AS IBGE FROM VORNA_FIN.CIDADE C\n"
        "              WHERE upper(C.DESCRICAO) = upper(E.CIDADE) AND C.UF = E.UF\n"
        "              ORDER BY C.ID_CIDADE LIMIT 1) CT ON TRUE\n"
        "  LEFT JOIN VORNA_FIS.PAIS PA ON PA.ID_PAIS = E.ID_PAIS\n"
        "  LEFT JOIN LATERAL (\n"
        "    SELECT SUM(ROUND(S.BASE_PIS * S.ALIQUOTA_PIS / 100, 2)) AS PIS,\n"
        "           SUM(ROUND(S.BASE_COFINS * S.ALIQUOTA_COFINS / 100, 2)) AS COFINS,\n"
        "           SUM(S.QUANTIDADE) AS QUANTIDADE, MAX(S.VALOR_UNITARIO) AS UNITARIO, MAX(S.ALIQUOTA_ISS) AS ISS,\n"
        "           (array_agg(S.DESCRICAO ORDER BY S.QUANTIDADE * S.VALOR_UNITARIO DESC, S.ITEM))[1] AS DESCRICAO,\n"
        "           (array_agg(S.CODIGO_ATIVIDADE ORDER BY S.QUANTIDADE * S.VALOR_UNITARIO DESC, S.ITEM))[1]\n"
        "             AS ATIVIDADE\n"
        "      FROM VORNA_MAT.ITEM_NOTA_SERVICO S\n"
        "     WHERE S.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) I ON TRUE\n"
        " WHERE NF.ID_NOTA_FISCAL = :ID");
}

QString TF_eDoc::SQLTagsNFSeBirigui() {
    // The Birigui layout has its own tag names and dates as DD/MM/YYYY. It carries no service
    // columns here, since gerarNFSe writes each service line in a block of its own.
    // DADOS_IMPRESSAO stands alone as a column, so a null is allowed in it.
    return QStringLiteral(
               "SELECT NF.NUMERO_DOCUMENTO AS \"Numerort\", NF.SERIE AS \"codigoseriert\",\n"
               "       to_char(NF.DATA_EMISSAO, 'DD/MM/YYYY') AS \"DataEmissaoRT\", 0 AS \"NumeroNfd\",\n"
               "       NF.SERIE AS \"CodSerieDocumento\", NF.CATEGORIA AS \"CodNaturezaOperacao\",\n"
               "       CE.IBGE AS \"CodigoCidade\",\n"
               "       CASE WHEN P.AMBIENTE_NFSE = 2 THEN '555555' ELSE EMP.INSCRICAO_MUNICIPAL END\n"
               "         AS \"InscricaoMunicipalEmissor\",\n"
               "       to_char(NF.DATA_EMISSAO, 'DD/MM/YYYY') AS \"DataEmissao\",\n"
               "       E.NOME AS \"RazaoTomador\", E.FANTASIA AS \"NomeFantasiaTomador\",\n"
               "       E.ENDERECO AS \"EnderecoTomador\", E.NUMERO AS \"NumeroEnderecoTomador\",\n"
               "       E.CIDADE AS \"CidadeTomador\", E.UF AS \"EstadoTomador\",\n"
               "       COALESCE(PA.DESCRICAO_PAIS, 'BRASIL') AS \"PaisTomador\",\n"
               "       regexp_replace(E.FONE, '[^0-9]', '', 'g') AS \"FoneTomador\",\n"
               "       regexp_replace(E.FAX, '[^0-9]', '', 'g') AS \"FaxTomador\",\n"
               "       regexp_replace(E.CEP, '[^0-9]', '', 'g') AS \"CepTomador\", E.BAIRRO AS \"BairroTomador\",\n"
               "       EMP.EMAIL_FINANCEIRO AS \"EmailTomador\",\n"
               "       CASE WHEN E.TIPO_ENTIDADE = 'F' THEN 'F' ELSE 'J' END AS \"tppessoa\",\n"
               "       regexp_replace(E.CPF_CNPJ, '[^0-9A-Za-z]', '', 'g') AS \"CpfCnpjTomador\",\n"
               "       E.RG_INSCRICAO AS \"InscricaoEstadualTomador\",\n"
               "       E.INSCRICAO_MUNICIPAL AS \"InscricaoMunicipalTomador\",\n"
               "       NS.OBSERVACAO_CORPO AS \"Observacao\",\n"
               "       '' AS \"RazaoTransportadora\", '' AS \"CpfCnpjTransportadora\",\n"
               "       '' AS \"EnderecoTransportadora\",\n       ") +
           Valor2(QStringLiteral("I.PIS")) + QStringLiteral(" AS \"Pis\",\n       ") +
           Valor2(QStringLiteral("I.COFINS")) + QStringLiteral(" AS \"Cofins\",\n       ") +
           Valor2(QStringLiteral("ROUND(NS.VALOR_SERVICOS * NS.ALIQUOTA_CSLL / 100, 2)")) +
           QStringLiteral(" AS \"Csll\",\n       ") +
           Valor2(QStringLiteral("ROUND(NS.VALOR_SERVICOS * NS.ALIQUOTA_IR / 100, 2)")) +
           QStringLiteral(" AS \"Irrf\",\n       ") +
           Valor2(QStringLiteral("ROUND(NS.VALOR_SERVICOS * NS.ALIQUOTA_INSS / 100, 2)")) +
           QStringLiteral(" AS \"Inss\",\n"
                          "       '' AS \"DescDeducoesConstrucao\", 0 AS \"TotalDeducoesConstrucao\",\n"
                          "       'True' AS \"TributadoNoMunicipio\", :DADOS_IMPRESSAO AS \"DADOSIMPRESSAO\",\n"
                          "       NF.ID_NOTA_FISCAL AS \"idIntegracao\", NF.ID_NOTA_FISCAL\n") +
           SQLOrigemNFSe();
}

// Writes the complete TX2 of one invoice into rNFe.NFe and stores it with GravarTX2NFe. The order
// of the blocks is part of the format: in the common layout the e-mail lines go inside the RPS,
// before SALVARRPS; for Birigui the RPS is closed first, then come instalments, services and,
// last, the e-mail lines.
void TF_eDoc::gerarNFSe(TNFe &rNFe) {
    const QString cidade = Q_Parametros.Active() ? Q_Parametros.FieldByName(QStringLiteral("CIDADE")).AsString()
                                                 : QString();
    // A reference to the list inside rNFe. GerarEmailNFe appends to rNFe.NFe directly, so its
    // lines land in this same list at the point where it is called.
    QStringList &l = rNFe.NFe;
    l << QStringLiteral("INCLUIRRPS");
    const QString dados = DadosImpressaoNFSe(rNFe.id_nota);
    const bool birigui = EhBirigui(cidade);
    data::TQuery &tags = birigui ? Q_TagsNFSeBirigui : Q_TagsNFSe;
    tags.Close();
    tags.SetSQLText(birigui ? SQLTagsNFSeBirigui() : SQLTagsNFSe());
    tags.ParamByName(QStringLiteral("ID")).SetValue(rNFe.id_nota);
    // The common layout joins this parameter to the observation text with ||, and in SQL a null
    // there would wipe out the whole value, observation included. A single blank is sent in its
    // place. The Birigui query uses the parameter alone and can take the null.
    if (birigui)
        tags.ParamByName(QStringLiteral("DADOS_IMPRESSAO")).SetValue(dados.isEmpty() ? QVariant() : QVariant(dados));
    else
        tags.ParamByName(QStringLiteral("DADOS_IMPRESSAO")).SetValue(dados.isEmpty() ? QStringLiteral(" ") : dados);
    tags.Open();
    // Checked before a tag is written, because both queries return no row when the invoice lacks
    // its outgoing note or its company.
    if (tags.IsEmpty())
        throw edoc::EeDoc(QStringLiteral("Nota de serviço não encontrada: ") + QString::number(rNFe.id_nota));
    EscreverTagsTX2(l, tags);
    LinhaImpressoraNFSe(l);
    if (!birigui) {
        GerarEmailNFe(rNFe);
        l << QStringLiteral("SALVARRPS");
    } else {
        l << QStringLiteral("SALVARRPS");
        Q_FaturaNFSe.Close();
        Q_FaturaNFSe.SetSQLText(QStringLiteral(
            "SELECT T.NUMERO_TITULO, to_char(T.DATA_VENCIMENTO, 'DD/MM/YYYY') AS VENCIMENTO,\n"
            "       to_char(T.VALOR, 'FM999999999990.00') AS VALOR\n"
            "  FROM VORNA_FIN.TITULO_RECEBER T\n"
            "  JOIN VORNA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA\n"
            " WHERE NF.ID_NOTA_FISCAL = :ID\n"
            " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO"));
        Q_FaturaNFSe.ParamByName(QStringLiteral("ID")).SetValue(rNFe.id_nota);
        Q_FaturaNFSe.Open();
        // Instalment blocks are written just for two or more receivables. A single one is already
        // described by the number and due date that DadosImpressaoNFSe put in the printing data.
        if (Q_FaturaNFSe.RecordCount() > 1)
            for (Q_FaturaNFSe.First(); !Q_FaturaNFSe.Eof(); Q_FaturaNFSe.Next())
                l << QStringLiteral("INCLUIRFATURA")
                  << QStringLiteral("NumFatura=") + Q_FaturaNFSe.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()
                  << QStringLiteral("VencimentoFatura=") +
                         Q_FaturaNFSe.FieldByName(QStringLiteral("VENCIMENTO")).AsString()
                  << QStringLiteral("ValorFatura=") + Q_FaturaNFSe.FieldByName(QStringLiteral("VALOR")).AsString()
                  << QStringLiteral("SALVARFATURA");
        // One INCLUIRSERVICO block per service line, in item order. The common layout instead
        // sends one summary of all the lines, built in SQLOrigemNFSe.
        Q_ItensNFSeBirigui.Close();
        Q_ItensNFSeBirigui.SetSQLText(QStringLiteral(
            "SELECT to_char(S.QUANTIDADE, 'FM999999999990.####') AS \"Quantidade\", S.DESCRICAO AS \"Descricao\",\n"
            "       S.CODIGO_ATIVIDADE AS \"Codatividade\",\n"
            "       to_char(S.VALOR_UNITARIO, 'FM999999999990.00') AS \"ValorUnitario\",\n"
            "       to_char(S.ALIQUOTA_ISS, 'FM990.00') AS \"Aliquota\", 'False' AS \"ImpostoRetido\", S.ITEM\n"
            "  FROM VORNA_MAT.ITEM_NOTA_SERVICO S\n"
            "  JOIN VORNA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n"
            " WHERE NF.ID_NOTA_FISCAL = :ID\n"
            " ORDER BY S.ITEM"));
        Q_ItensNFSeBirigui.ParamByName(QStringLiteral("ID")).SetValue(rNFe.id_nota);
        Q_ItensNFSeBirigui.Open();
        for (Q_ItensNFSeBirigui.First(); !Q_ItensNFSeBirigui.Eof(); Q_ItensNFSeBirigui.Next()) {
            l << QStringLiteral("INCLUIRSERVICO");
            EscreverTagsTX2(l, Q_ItensNFSeBirigui);
            l << QStringLiteral("SALVARSERVICO");
        }
        GerarEmailNFe(rNFe);
    }
    GravarTX2NFe(rNFe.id_nota, l);
}

void TF_eDoc::GerarEmailNFe(TNFe &rNFe) {
    // the recipient's billing addresses, one line for all
    data::TQuery q;
    // An aggregate without GROUP BY returns one row even when nothing matches, so the fields can
    // be read without testing for an empty result. With no billing address EMAILS is null, reads
    // as an empty string, and no e-mail line is written. Two addresses come out as "a;b", in the
    // order of their ids.
    q.SetSQLText(QStringLiteral(
        "SELECT string_agg(M.EMAIL, ';' ORDER BY M.ID_ENTIDADE_EMAIL) AS EMAILS, MAX(NF.NUMERO_DOCUMENTO) AS NUMERO\n"
        "  FROM VORNA_NFE.NOTA_FISCAL NF\n"
        "  JOIN VORNA_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINO AND M.TIPO_MAIL = 'FA'\n"
        " WHERE NF.ID_NOTA_FISCAL = :ID"));
    q.ParamByName(QStringLiteral("ID")).SetValue(rNFe.id_nota);
    q.Open();
    const QString emails = q.FieldByName(QStringLiteral("EMAILS")).AsString();
    if (emails.isEmpty()) return;
    const QString numero = q.FieldByName(QStringLiteral("NUMERO")).AsString();
    rNFe.NFe << QStringLiteral("EmailDestinatario=") + emails << QStringLiteral("EmailCCo=")
             << QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : ") + numero
             << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ") + numero;
}

// ---------------------------------------------------------------- replies

QString TF_eDoc::ConsultarNFSePorHandle(const QString &handle) {
    return IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfse/consulta?Campos=") + kCamposNFSe +
                       QStringLiteral("&visao=TspdNFSe&Filtro=handle=") + CodificaURL(handle));
}

QString TF_eDoc::ConsultarNFSePorIntegracao(qint64 id) {
    return IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfse/consulta?Campos=") + kCamposNFSe +
                       QStringLiteral("&visao=TspdNFSe&Filtro=idintegracao=") + QString::number(id));
}

QString TF_eDoc::ConsultarNFSePorRPS(const QString &cnpj, const QString &rps, const QString &serie) {
    // Number and series are joined to the filter as they are, without CodificaURL, so anything but
    // digits is refused with an exception before a request is made. An empty value is refused too,
    // since it would leave the filter incomplete.
    if (!SoDigitosNaoVazio(rps) || !SoDigitosNaoVazio(serie))
        throw edoc::EeDoc(QStringLiteral("RPS ou série inválidos na consulta da NFSe: ") + rps + QStringLiteral("/") +
                          serie);
    return IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfse/consulta?Campos=") + kCamposNFSe +
                       QStringLiteral("&Visao=TspdNFSe&Filtro=cnpj=") + CodificaURL(cnpj) +
                       QStringLiteral("+and+nrps=") + rps + QStringLiteral("+and+serie=") + serie);
}

// Handles the reply that says the RPS already exists: takes number and series out of its text and
// asks for that document. If either marker is missing, Entre gives an empty string and
// ConsultarNFSePorRPS throws.
QString TF_eDoc::ConsultarNFSeExistente(const QString &linha) {
    const QString rps = Entre(linha, QStringLiteral("rps("));
    const QString serie = Entre(linha, QStringLiteral("série("));
    return ConsultarNFSePorRPS(cnpjNFSe(), rps, serie);
}

bool TF_eDoc::NFSeLocalizada(const QString &retorno) {
    // The middleware reports an empty search in words, so found means that the reply lacks
    // "NENHUM" in any letter case. An empty reply therefore counts as found.
    return !retorno.contains(QStringLiteral("NENHUM"), Qt::CaseInsensitive);
}

QString TF_eDoc::cnpjNFSe() {
    return Q_Parametros.Active() ? Q_Parametros.FieldByName(QStringLiteral("CNPJ")).AsString() : QString();
}

QString TF_eDoc::BuscarHandleNFSe(qint64 id) {
    const QString cnpj = cnpjNFSe();
    const QString r = IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe"
                                                 "&Filtro=cnpj=") +
                                  CodificaURL(cnpj) + QStringLiteral("+and+idintegracao=") + QString::number(id));
    // Tested ahead of validaException, so a search with no result gives the message that names the
    // CNPJ and the integration id.
    if (!NFSeLocalizada(r))
        throw edoc::EeDoc(QStringLiteral("NFSe não encontrada no Manager e-Doc! CNPJ ") + cnpj +
                          QStringLiteral("Código Integração: ") + QString::number(id));
    validaException(r);
    return Linhas(r).value(0).trimmed();
}

// Turns one reply line into a TRetornoManager. The result is reset first, so nothing from an
// earlier reply survives in a column that comes back empty. The line must be a single record with
// the columns of kCamposNFSe.
void TF_eDoc::InterpretarRetornoNFSe(const QString &retorno, TRetornoManager &r) {
    r = TRetornoManager();
    r.retorno_completo = retorno;
    // nprotocolo, idintegracao, motivo, situacao, envemail, email,
    // dtCancelamento, dtAutorizacao, nrps, serie, nprotcanc
    QString integracao;
    edoc::LeColunas(retorno.trimmed(), delimitador(),
                    {&r.protocolo, &integracao, &r.descricaoRetorno, &r.situacao, &r.eMailEnviado,
                     &r.destinatariosEmail, &r.dataCancelamento, &r.dataAutorizacao, &r.numero_documento,
                     &r.serie_documento, &r.protocoloCancelamento});
    bool ok = false;
    // The integration id is the ID_NOTA_FISCAL that the RPS was sent with, which is how a reply
    // finds its way back to the invoice. Text that is no number leaves id_documento at its initial
    // value.
    const qint64 id = integracao.toLongLong(&ok);
    if (ok) r.id_documento = double(id);
    const QString palavra = r.situacao.toUpper();
    // REGISTRADA and PENDENTE become D, so AplicarSituacaoNFSe discards the document and frees the
    // invoice for editing. Other words go through LetraDaSituacao; one it does not know stays as
    // the word itself, and AplicarSituacaoNFSe then changes nothing.
    if (palavra == QStringLiteral("REGISTRADA") || palavra == QStringLiteral("PENDENTE")) {
        r.situacao = QStringLiteral("D");
    } else {
        const QString letra = edoc::LetraDaSituacao(palavra);
        if (!letra.isEmpty()) r.situacao = letra;
    }
    if (!r.situacao.isEmpty())
        r.descricaoSituacao =
            Banco()->ExecuteScalar(QStringLiteral("SELECT vorna_nfe.descricao_situacao($1)"), {r.situacao}).toString();
    // The log line needs some text, so a reply without a reason shows the description of the
    // situation instead.
    if (r.descricaoRetorno.isEmpty()) r.descricaoRetorno = r.descricaoSituacao;
}

// Carries the situation read from the middleware over to the invoice. Letters without a branch
// here, such as E, leave the invoice as it is, though ExibirResultadoDocumento still shows them.
void TF_eDoc::AplicarSituacaoNFSe(const TRetornoManager &r) {
    const QString s = r.situacao;
    if (s == QStringLiteral("A"))
        SetarNFeAutorizada(r);
    else if (s == QStringLiteral("G"))
        SetarNFeDenegada(r.id_documento);
    else if (s == QStringLiteral("C"))
        setarSituacaoNFeCancelada(r.chaveAcesso, r.protocoloCancelamento, r.dataCancelamento, r.id_documento);
    else if (s == QStringLiteral("P"))
        SetarNFeProcessamento(r.id_documento);
    else if (s == QStringLiteral("D")) {
        // The middleware's copy is discarded before the invoice goes back to editing. If the
        // discard throws, the invoice keeps its state, and no editable invoice is left with a live
        // RPS on the other side.
        DescartarNFSe(qint64(r.id_documento));
        SetarNFeDigitacao(r.id_documento);
    }
}

void TF_eDoc::ExibirResultadoDocumento(const TRetornoManager &r, const QString &tipo) {
    // Black remains for a situation outside the two groups, for instance a word that
    // LetraDaSituacao could not translate.
    TColor cor = clBlack;
    if (r.situacao == QStringLiteral("A") || r.situacao == QStringLiteral("C") || r.situacao == QStringLiteral("E"))
        cor = clGreen;
    else if (r.situacao == QStringLiteral("P") || r.situacao == QStringLiteral("D") ||
             r.situacao == QStringLiteral("G"))
        cor = clRed;
    QStringList partes{tipo + QLatin1Char(' ') + r.numero_documento, r.descricaoSituacao};
    if (!r.descricaoFormaEmissao.isEmpty()) partes << r.descricaoFormaEmissao;
    // InterpretarRetornoNFSe fills no return code, so for an NFS-e this part is the description
    // alone. With a code, the two are joined by a blank.
    partes << (r.codigoRetorno.isEmpty() ? r.descricaoRetorno : r.codigoRetorno + QLatin1Char(' ') + r.descricaoRetorno);
    exibirLog(partes.join(QStringLiteral(" - ")), cor);
}

// Finds the handle by the invoice id and asks the middleware to drop that document. Errors are
// thrown again with a prefix that says which step failed, so the caller does not go on as if the
// document were gone.
void TF_eDoc::DescartarNFSe(qint64 id) {
    try {
        const QString handle = BuscarHandleNFSe(id);
        // the session's city, as the batch named it (Birigui keeps its own form)
        const QString cidade = Q_Parametros.Active() ? Q_Parametros.FieldByName(QStringLiteral("CIDADE")).AsString()
                                                     : QString();
        const QString r = IdHTTP1.Post(QStringLiteral("/ManagerAPIWeb/nfse/descarta"),
                                       {{QStringLiteral("NomeCidade"), EhBirigui(cidade) ? QStringLiteral("Birigui") : cidade},
                                        {QStringLiteral("handle"), handle}});
        validaException(r);
    } catch (const data::Exception &e) {
        throw edoc::EeDoc(QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!") + e.Message());
    }
}

// ---------------------------------------------------------------- send and resolve

void TF_eDoc::EnviarLoteNFSe(data::TQuery &query) {
    exibirLog(QStringLiteral("Montando lote de envio NFSe..."), clBlack);
    const QString cidade = Q_Parametros.FieldByName(QStringLiteral("CIDADE")).AsString();
    // The batch opens with its header lines and then holds the TX2 of each invoice in turn. The
    // standard is named for every city but Birigui, whose layout differs.
    QStringList lote{QStringLiteral("formato=tx2")};
    if (!EhBirigui(cidade)) lote << QStringLiteral("padrao=TecnoNFSe");
    lote << QStringLiteral("nomecidade=") + cidade;
    // the number of each RPS by its invoice, for the replies
    QMap<qint64, QString> numeros;
    for (query.First(); !query.Eof(); query.Next()) {
        TNFe nfse;
        nfse.id_nota = query.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt();
        // The invoice is marked as in processing before its RPS is built and posted.
        // AplicarSituacaoNFSe later replaces that mark with the situation in the reply.
        SetarNFeProcessamento(double(nfse.id_nota));
        const QString numero = query.FieldByName(QStringLiteral("NUMERO_NOTA")).AsString();
        numeros[nfse.id_nota] = numero;
        gerarNFSe(nfse);
        lote << nfse.NFe;
        exibirLog(QStringLiteral("NFSe ") + numero + QStringLiteral(" adicionada ao lote."), clBlack);
    }
    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno..."), clBlack);
    const QString resposta =
        IdHTTP1.Post(QStringLiteral("/ManagerAPIWeb/nfse/envia"), {{QStringLiteral("arquivo"), lote.join(QStringLiteral("\r\n"))}});
    const QString d = delimitador();
    // The line is taken by value because the body replaces it with the answer of a later query.
    // The try sits inside the loop, so an error in one document is logged and the next lines are
    // still handled.
    for (QString linha : Linhas(resposta)) {
        try {
            // An RPS that the middleware already holds is not sent to resolve again; its current
            // record is fetched by number and series and handled like any other result.
            if (linha.contains(QStringLiteral("EspdManNFSeJaExiste"), Qt::CaseInsensitive)) {
                linha = ConsultarNFSeExistente(linha);
            } else {
                // The handle is the text before the first delimiter, or the whole line when there
                // is none. The test for an empty delimiter is needed because indexOf finds an
                // empty string at 0: the handle would come out empty and end the loop at the first
                // line.
                const int i = d.isEmpty() ? -1 : linha.indexOf(d);
                const QString handle = (i < 0 ? linha : linha.left(i)).trimmed();
                // Leaves the whole loop, not just this line: a line that begins with the delimiter
                // ends the reading of the reply.
                if (handle.isEmpty()) break;
                validaException(linha);
                // the RPS of this line, by the integration id the middleware
                // kept with its handle
                const QString consulta = ConsultarNFSePorHandle(handle);
                validaException(consulta);
                TRetornoManager previa;
                InterpretarRetornoNFSe(consulta, previa);
                // The number shown in the dialog is the one of the selected invoice. If the
                // integration id matches none of the batch, the RPS number from the reply is used.
                const QString numero = numeros.value(qint64(previa.id_documento), previa.numero_documento);
                // the key is asked once: a known one goes to the middleware for the new handle
                const qint64 idNota = qint64(previa.id_documento);
                // This lookup decides whether the user is asked. When an invoice is sent a second
                // time, its stored key is written again with the new handle and no dialog appears.
                const QString conhecida = edoc::ChaveNFSeConhecida(idNota);
                if (conhecida.isEmpty()) {
                    auto *dlgChave = ui::CreateForm<TF_eDocSetaChaveNFSe>(this);
                    dlgChave->Prepara(handle, numero, idNota);
                    dlgChave->ShowModal();
                    dlgChave->Free();
                } else {
                    edoc::GravaChaveNFSe(handle, conhecida, idNota);
                }
                // Comes after the key is stored, as the middleware needs it to resolve the
                // document. The modal result of the dialog is not read, so the request is made
                // even if the user cancelled.
                IdHTTP1.Post(QStringLiteral("/ManagerAPIWeb/nfse/resolve"),
                             {{QStringLiteral("NomeCidade"), EhBirigui(cidade) ? QStringLiteral("BiriguiSP") : cidade},
                              {QStringLiteral("Handle"), handle}});
                // The earlier query shows the document as it stood before the resolve, so it is
                // read again for the situation that will be applied.
                linha = ConsultarNFSePorHandle(handle);
            }
            validaException(linha);
            TRetornoManager r;
            InterpretarRetornoNFSe(linha, r);
            AplicarSituacaoNFSe(r);
            ExibirResultadoDocumento(r, QStringLiteral("NFS-e"));
        } catch (const data::Exception &e) {
            exibirLog(e.Message(), clRed);
            // Documents handled before the error may already have changed state, so the list is
            // refreshed at once.
            atualizarListaNFSe();
        }
    }
}

// Brings each invoice in line with what the middleware holds, without sending it again. The search
// goes first by integration id, then by CNPJ, RPS number and series. If both fail, the invoice
// returns to editing so that it can be sent anew.
void TF_eDoc::ResolverLoteNFSe(data::TQuery &query) {
    exibirLog(QStringLiteral("Resolvendo..."), clBlack);
    for (query.First(); !query.Eof(); query.Next()) {
        const qint64 id = query.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt();
        try {
            exibirLog(QStringLiteral("NFSe ") + query.FieldByName(QStringLiteral("NUMERO_NOTA")).AsString(), clBlack);
            exibirLog(QStringLiteral("Consultando primeira tentativa..."), clBlack);
            QString r = ConsultarNFSePorIntegracao(id);
            validaException(r);
            // The second search finds a document that the middleware holds under another
            // integration id. It takes digits alone, so a series with letters ends in an exception
            // here and the invoice keeps its state.
            if (!NFSeLocalizada(r)) {
                exibirLog(QStringLiteral("  NFSe não localizada..."), clBlack);
                exibirLog(QStringLiteral("Consultando segunda tentativa......"), clBlack);
                r = ConsultarNFSePorRPS(cnpjNFSe(), query.FieldByName(QStringLiteral("NUMERO_NOTA")).AsString(),
                                        query.FieldByName(QStringLiteral("SERIE")).AsString());
                validaException(r);
            }
            if (NFSeLocalizada(r)) {
                exibirLog(QStringLiteral("Resolvendo NFSe..."), clBlack);
                TRetornoManager resultado;
                // Just the first line is read: if the search returns several records, the others
                // have no effect.
                InterpretarRetornoNFSe(Linhas(r).value(0), resultado);
                AplicarSituacaoNFSe(resultado);
                ExibirResultadoDocumento(resultado, QStringLiteral("NFS-e"));
            } else {
                SetarNFeDigitacao(double(id));
                exibirLog(QStringLiteral("  NFSe não localizada, envie-a novamente..."), clBlack);
            }
        } catch (const data::Exception &e) {
            exibirLog(e.Message(), clRed);
            atualizarListaNFSe();
        }
    }
}

// ---------------------------------------------------------------- e-mail

bool TF_eDoc::verificaSelecaoReenviarEmailNFSe(data::TQuery &query) {
    QStringList fora;
    bool algum = false;
    for (; !query.Eof(); query.Next()) {
        algum = true;
        const QString s = query.FieldByName(QStringLiteral("SITUACAO")).AsString();
        // Compares the first letter alone, so a situation with more text after the A or C is
        // accepted as well.
        if (!s.startsWith(QLatin1Char('A')) && !s.startsWith(QLatin1Char('C')))
            fora << query.FieldByName(QStringLiteral("NUMERO_NOTA")).AsString();
    }
    if (!fora.isEmpty()) {
        MessageDlg(QStringLiteral("Para a(s) NFSe(s) ") + fora.join(QLatin1Char(',')) +
                       QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                                      "e-mail de NFSes Autorizadas ou Canceladas! "),
                   mtWarning, {mbOK});
        return false;
    }
    if (!algum) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! "), mtWarning, {mbOK});
        return false;
    }
    return true;
}

void TF_eDoc::gerenciaReenvioemailsNFSe(data::TQuery &query) {
    if (!verificaSelecaoReenviarEmailNFSe(query)) return;
    if (MessageDlg(QStringLiteral("Deseja reenviar o email da NFS-e?"), mtConfirmation, {mbYes, mbNo}) != mrYes) return;
    RichProgresso->Clear();
    gerenciaEnvioemailsNFSe(query);
}

// Sends the e-mails of each selected invoice with the buttons disabled. It starts with First
// because the check before it leaves the query at its end. The buttons are enabled again on both
// ways out, normal or by exception.
void TF_eDoc::gerenciaEnvioemailsNFSe(data::TDataSet &Selecao) {
    habilitarBotoesEdoc(false, false);
    try {
        for (Selecao.First(); !Selecao.Eof(); Selecao.Next())
            EnviarEmailNFSe(Selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt(),
                            Selecao.FieldByName(QStringLiteral("NOME_DEST")).AsString(),
                            Selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                            Selecao.FieldByName(QStringLiteral("ID_ENTIDADE_DEST")).AsLargeInt());
    } catch (...) {
        habilitarBotoesEdoc(true, true);
        throw;
    }
    habilitarBotoesEdoc(true, true);
}

// Sends one request per billing address of the recipient. A data::Exception is logged here and not
// passed on, so the caller goes on to the next invoice, but the addresses of this one that were
// still to come are skipped.
void TF_eDoc::EnviarEmailNFSe(qint64 id, const QString &destinatario, const QString &numero, qint64 entidade) {
    try {
        const QString assunto = QStringLiteral("Envio de Nota de Serviço Eletronica - ") + numero;
        const QString texto =
            QStringLiteral("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: ") + numero;
        exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
        exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
        data::TQuery emails;
        emails.SetSQLText(QStringLiteral("SELECT EMAIL FROM VORNA_VEN.ENTIDADE_EMAIL\n"
                                         " WHERE ID_ENTIDADE = :ENTIDADE AND TIPO_MAIL = 'FA'\n"
                                         " ORDER BY ID_ENTIDADE_EMAIL"));
        emails.ParamByName(QStringLiteral("ENTIDADE")).SetValue(entidade);
        emails.Open();
        // No address is not treated as an error: a red line names the recipient and the invoice,
        // and the caller continues with the next one.
        if (emails.IsEmpty()) {
            exibirLog(QStringLiteral("Não existe email cadastrado para destinatário: ") + destinatario +
                          QStringLiteral(", nota :") + numero,
                      clRed);
            return;
        }
        const QString cidade = Q_Parametros.FieldByName(QStringLiteral("CIDADE")).AsString();
        for (emails.First(); !emails.Eof(); emails.Next()) {
            const QString handle = BuscarHandleNFSe(id);
            exibirLog(QStringLiteral("Enviando email..."), clBlack);
            const QString r = IdHTTP1.Post(QStringLiteral("/ManagerAPIWeb/nfse/email"),
                                           {{QStringLiteral("EmailTomador"), emails.FieldByName(QStringLiteral("EMAIL")).AsString()},
                                            {QStringLiteral("Handle"), handle},
                                            {QStringLiteral("CNPJ"), cnpjNFSe()},
                                            {QStringLiteral("NomeCidade"), cidade},
                                            {QStringLiteral("EmailCCo"), QString()},
                                            {QStringLiteral("EmailCC"), QString()},
                                            {QStringLiteral("Assunto"), assunto},
                                            {QStringLiteral("Texto"), texto}});
            exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
            // Checked before the green line is written, so a reply refused by validaException
            // shows up in red through the catch and not as a success.
            validaException(r);
            exibirLog(r.trimmed() + QStringLiteral("! Nota: ") + numero + QStringLiteral(" ! Destinatário :") +
                          destinatario,
                      clGreen);
        }
    } catch (const data::Exception &e) {
        habilitarBotoesEdoc(true, true);
        exibirLog(e.Message(), clRed);
    }
}
