// The manager's slips of the invoices on screen registered at the
// slip-registration service: which titles belong to them (the NF-e under the
// cursor on the NF-e tab, every invoice of the listed load manifests and of
// their master manifests on the load-manifest tab), the slip numbers the
// titles still lack, the include, the query and the batch print, and the key
// lists emptied afterwards. The slip-parameter query starts every run from
// its designed text.
#include "edocs/manager/U_eDoc.h"

#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Data.h"
#include "platform/ui/Forms.h"
#include "slips/registration/U_PlugBoleto.h"
#include "slips/registration/U_PlugBoletoTitulos.h"
#include "slips/runs/U_EdocImpressaoBoleto.h"

#include <QDate>
#include <QStringList>
#include <QThread>

using namespace ui;

namespace {

// Visi appends this after the outer WHERE, so T here is the alias of the wrapping select and not
// of any table inside it.
const QString kOrdem = QStringLiteral(" ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER ");

// The run's titles as the service takes them; a title whose slip number
// could not be drawn is left out (TITULOS_EXCLUIDOS).
QString SqlParametrosPlugBoleto() {
    // The shared title list becomes a subselect so that the exclusion and the later ORDER BY can
    // name its result columns. The excluded titles arrive as array text: '{7,9}' drops titles 7
    // and 9, while '{}' matches nothing and keeps every title.
    return QStringLiteral("SELECT /*PRG# 9070*/ T.*, CAST('Brasil' AS varchar) AS SACADOENDERECOPAIS,\n"
                          "       CAST(NULL AS varchar) AS COMPLEMENTO_CEDENTE\n"
                          "  FROM (\n") +
           TextoListaTitulosBoleto() +
           QStringLiteral("\n       ) T\n"
                          " WHERE NOT (T.SEQUENCIAL_TITULO_RECEBER = ANY (CAST(:TITULOS_EXCLUIDOS AS numeric[])))");
}

// The progress log as the registration client writes it.
class LogProgresso : public ILogPlugBoleto {
public:
    // The control is only borrowed: it must outlive this object, which does not free it.
    explicit LogProgresso(TRichEdit *r) : rich_(r) {}
    void Adiciona(const QString &Texto, const QColor &Cor, bool Negrito) override {
        const QColor c = Cor.toRgb();
        // TColor carries red in the lowest byte, then green, then blue. QColor(255, 128, 0)
        // becomes 255 + 128 * 256 + 0 = 33023.
        rich_->AddLine(Texto, TColor(c.red()) | TColor(c.green()) << 8 | TColor(c.blue()) << 16, Negrito);
    }
    void Foca() override {
        if (rich_->CanFocus()) rich_->SetFocus();
    }

private:
    TRichEdit *rich_;
};

// The hourglass while the service is called; the normal cursor afterwards,
// also when a call fails.
struct CursorEspera {
    CursorEspera() { Screen->SetCursor(crHourGlass); }
    // It sets the default cursor and not the one found at the start, so an inner instance would
    // end the hourglass of an outer one.
    ~CursorEspera() { Screen->SetCursor(crDefault); }
};

// The manager as the slip screen asks for it while the screen prints the
// invoices' slips itself.
class GerenciadorManager : public IGerenciadorEDoc {
public:
    // Registers itself as the manager and keeps the one that was registered before, which the
    // destructor puts back. Instances must therefore end in the reverse order of their creation,
    // as block-scoped locals do.
    explicit GerenciadorManager(TF_eDoc &f) : f_(f) { anterior_ = DefineGerenciadorEDoc(this); }
    ~GerenciadorManager() override { DefineGerenciadorEDoc(anterior_); }
    bool Exibindo() const override { return f_.Showing(); }
    bool AbaNFSeVisivel() const override { return f_.PageControl1->ActivePage() == f_.TabSheetNFSe; }
    // Whatever the screen reports through this interface appears in the manager's log in red.
    void exibirLog(const QString &Texto) override { f_.exibirLog(Texto, clRed); }

private:
    TF_eDoc &f_;
    IGerenciadorEDoc *anterior_ = nullptr;
};

// Writes keys as PostgreSQL array text for a parameter cast to numeric[]: 5 and 8 give "{5,8}",
// and an empty list gives "{}", a valid array without elements.
QString ListaChaves(const QList<qint64> &Chaves) {
    QStringList t;
    for (qint64 k : Chaves) t << QString::number(k);
    return QLatin1Char('{') + t.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

// Gives the queries their texts and hooks. Each BeforeOpen fills the parameters or the CLAUSULA_IN
// key list its statement reads, so opening a query is enough to bring its input up to date. The
// keys are 9 for invoices, 10 and 12 for titles and 13 for load manifests.
void TF_eDoc::criarConsultasPlugBoleto() {
    Q_ParametrosPlugBoleto.SetSQLText(SqlParametrosPlugBoleto());
    Q_ParametrosPlugBoleto.BeforeOpen = [this](data::TDataSet *d) { Visi(d); };
    // An invoice qualifies through its own manifest or through that manifest's master, both looked
    // up in key list 13. The two tests are joined by OR on one row, so an invoice that meets both
    // still comes once.
    Q_NotasPlugBoleto.SetSQLText(QStringLiteral(
        "SELECT S.ID_NOTA_FISCAL, S.SEQUENCIAL_NOTA_SAIDA\n"
        "  FROM VORNA_MAT.NOTA_SAIDA S\n"
        "  LEFT JOIN VORNA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO\n"
        " WHERE S.SEQUENCIAL_ROMANEIO IN (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 13)\n"
        "    OR R.SEQUENCIAL_ROMANEIO_MESTRE IN (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 13)\n"
        " ORDER BY S.SEQUENCIAL_NOTA_SAIDA"));
    Q_NotasPlugBoleto.BeforeOpen = [this](data::TDataSet *d) { Q_NotasPlugBoletoBeforeOpen(d); };
    // The NF-e and the outgoing invoice may be linked from either side, so both columns are
    // compared. The IN keeps a title from repeating when both links hold, and a null
    // ID_NOTA_FISCAL yields no title.
    Q_NotaSaidaPlugBoleto.SetSQLText(QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER\n"
        "  FROM VORNA_FIN.TITULO_RECEBER T\n"
        " WHERE T.SEQUENCIAL_NOTA_SAIDA IN\n"
        "       (SELECT S.SEQUENCIAL_NOTA_SAIDA\n"
        "          FROM VORNA_NFE.NOTA_FISCAL N\n"
        "          JOIN VORNA_MAT.NOTA_SAIDA S\n"
        "            ON S.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL OR N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n"
        "         WHERE N.ID_NOTA_FISCAL = CAST(:ID_NOTA_FISCAL AS NUMERIC))\n"
        " ORDER BY T.SEQUENCIAL_TITULO_RECEBER"));
    Q_NotaSaidaPlugBoleto.BeforeOpen = [this](data::TDataSet *d) { Q_NotaSaidaPlugBoletoBeforeOpen(d); };
    // The account is the title's own, or its bank's when the title has none. The left joins keep a
    // title that has neither, with print type 0.
    Q_SolicitaPlugBoleto.SetSQLText(QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.VALOR, T.ID_INTEGRACAO_PLUGBOLETO,\n"
        "       COALESCE(CC.TIPO_IMPRESSAO_PLUGBOLETO, 0) AS TIPO_IMPRESSAO_PLUGBOLETO\n"
        "  FROM VORNA_FIN.TITULO_RECEBER T\n"
        "  LEFT JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
        "  LEFT JOIN VORNA_FIN.CONTA_CORRENTE CC\n"
        "         ON CC.SEQUENCIAL_CONTA_CORRENTE = COALESCE(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)\n"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 12)\n"
        " ORDER BY T.SEQUENCIAL_TITULO_RECEBER"));
    Q_SolicitaPlugBoleto.BeforeOpen = [this](data::TDataSet *d) { Q_SolicitaPlugBoletoBeforeOpen(d); };
    // the remark the registration client reads: the account's own or its bank's
    Q_Obs_Bancos.SetSQLText(ConsultasPlugBoletoTitulos({}).Observacao->SQLText());
    Q_Obs_Bancos.BeforeOpen = [this](data::TDataSet *d) { Q_Obs_BancosBeforeOpen(d); };
    // Both tabs share one action; the queries tell them apart later by the active page.
    Acoes[QStringLiteral("Documentos")][TabSheetNFe] = [this] { imprimirBoletosNotas(); };
    Acoes[QStringLiteral("Documentos")][TabSheetRomaneio] = [this] { imprimirBoletosNotas(); };
    // A click handler that is already assigned stays in place.
    if (!btnDocumentos->OnClick) btnDocumentos->OnClick = [this](TObject *) { Despacha(QStringLiteral("Documentos")); };
}

// Reopens the source query of the active tab only. It has to run before restaurarSQLPlugBoleto,
// because Visi copies the rows of this query into the key list that the title query reads.
void TF_eDoc::reabrirNotasPlugBoleto() {
    if (PageControl1->ActivePage() == TabSheetRomaneio) {
        Q_NotasPlugBoleto.Close();
        Q_NotasPlugBoleto.Open();
    } else if (PageControl1->ActivePage() == TabSheetNFe) {
        Q_NotaSaidaPlugBoleto.Close();
        Q_NotaSaidaPlugBoleto.Open();
    }
}

void TF_eDoc::restaurarSQLPlugBoleto() {
    Q_ParametrosPlugBoleto.Close();
    // Visi edits the text at every opening, so the unedited text must be loaded first. Reopening
    // without this step would add a second ORDER BY to the statement.
    Q_ParametrosPlugBoleto.SetSQLText(FSQLPlugBoleto);
    Q_ParametrosPlugBoleto.Open();
}

// Prepares the title query just before it opens: fills the key list of the active tab, enables the
// matching criterion, then adds the order and the parameters. It expects a freshly loaded text.
void TF_eDoc::Visi(data::TDataSet *) {
    data::TQuery &q = Q_ParametrosPlugBoleto;
    const QStringList regioes = {QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")};
    if (PageControl1->ActivePage() == TabSheetRomaneio) {
        // The list is cleared even if the source query is closed, so keys of an earlier run cannot
        // select titles.
        LimpaClausulaIn(9);
        if (Q_NotasPlugBoleto.Active())
            for (Q_NotasPlugBoleto.First(); !Q_NotasPlugBoleto.Eof(); Q_NotasPlugBoleto.Next())
                InsereClausulaIn(9, Q_NotasPlugBoleto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsLargeInt());
        // Both criteria are switched off before one is switched on, so the result does not depend
        // on the state in which the text arrived.
        AtivaTrechoSQL(&q, regioes, false);
        AtivaTrechoSQL(&q, {QStringLiteral("CRITERIO-01")}, true);
    } else if (PageControl1->ActivePage() == TabSheetNFe) {
        // On this tab the list holds titles, not invoices, hence its own key 10 and the other
        // criterion.
        LimpaClausulaIn(10);
        if (Q_NotaSaidaPlugBoleto.Active())
            for (Q_NotaSaidaPlugBoleto.First(); !Q_NotaSaidaPlugBoleto.Eof(); Q_NotaSaidaPlugBoleto.Next())
                InsereClausulaIn(10, Q_NotaSaidaPlugBoleto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
                                         .AsLargeInt());
        AtivaTrechoSQL(&q, regioes, false);
        AtivaTrechoSQL(&q, {QStringLiteral("CRITERIO-00")}, true);
    }
    q.SQL().append(kOrdem);
    q.ParamByName(QStringLiteral("OPCAO_VALOR")).SetValue(0);
    q.ParamByName(QStringLiteral("DATA_BASE")).SetValue(QDate::currentDate());
    // Empty at the first opening of an include run. After numbers have been drawn it holds the
    // titles that failed, and the reopening leaves them out.
    q.ParamByName(QStringLiteral("TITULOS_EXCLUIDOS")).SetAsString(ListaChaves(TitulosSemNossoNumero));
}

void TF_eDoc::Q_NotasPlugBoletoBeforeOpen(data::TDataSet *) {
    // Clearing comes before the test, so a closed manifest query leaves an empty list and
    // therefore no invoices.
    LimpaClausulaIn(13);
    if (!Q_Romaneio.Active()) return;
    for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next())
        InsereClausulaIn(13, Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsLargeInt());
}

void TF_eDoc::Q_NotaSaidaPlugBoletoBeforeOpen(data::TDataSet *) {
    // Without an invoice under the cursor the parameter is null, which makes the query return no
    // rows instead of those of the previous invoice.
    Q_NotaSaidaPlugBoleto.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))
        .SetValue(Q_NFe.Active() && !Q_NFe.IsEmpty() ? Q_NFe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value()
                                                     : QVariant());
}

void TF_eDoc::Q_Obs_BancosBeforeOpen(data::TDataSet *) {
    // Bank and account are read from the row on which the title query stands at this moment. The
    // remark therefore belongs to that title, and another row needs a new opening.
    const bool linha = Q_ParametrosPlugBoleto.Active() && !Q_ParametrosPlugBoleto.IsEmpty();
    Q_Obs_Bancos.ParamByName(QStringLiteral("BANCO"))
        .SetValue(linha ? Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("CODIGO_BANCO")).Value() : QVariant());
    Q_Obs_Bancos.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetValue(linha ? Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value()
                        : QVariant());
}

void TF_eDoc::Q_SolicitaPlugBoletoBeforeOpen(data::TDataSet *) {
    // The titles to consult are exactly those still in the title query, so that query must be open
    // here. If it is closed, the list stays empty and consultarImprimirBoletosPlugBoleto returns
    // without calling the service.
    LimpaClausulaIn(12);
    if (!Q_ParametrosPlugBoleto.Active()) return;
    for (Q_ParametrosPlugBoleto.First(); !Q_ParametrosPlugBoleto.Eof(); Q_ParametrosPlugBoleto.Next())
        InsereClausulaIn(12, Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt());
}

// Tells whether the title now has a usable slip number. An empty result, a lone "." and a standard
// exception all end in a log line and false, so one bad title does not stop the others.
bool TF_eDoc::gerarNossoNumeroTitulo(qint64 SequencialTituloReceber) {
    try {
        const QString n = TF_eDocImpressaoBoleto::GerarNossoNumero(SequencialTituloReceber).trimmed();
        if (!n.isEmpty() && n != QLatin1String(".")) return true;
        exibirLog(QStringLiteral("Título %1 não incluído no PlugBoleto: o nosso número não foi gerado.")
                      .arg(SequencialTituloReceber),
                  clRed);
    } catch (const std::exception &e) {
        exibirLog(QStringLiteral("Título %1 não incluído no PlugBoleto: o nosso número não foi gerado (%2).")
                      .arg(SequencialTituloReceber)
                      .arg(QString::fromUtf8(e.what())),
                  clRed);
    }
    return false;
}

// Runs the whole registration: checks the settings, loads the titles, draws missing numbers,
// includes, then consults and prints. The title query has to stay open until the print is done.
void TF_eDoc::incluirBoletosPlugBoletoNotas() {
    // nothing is numbered for a service that cannot be reached
    TConfiguracaoPlugBoleto configuracao;
    QString erro;
    if (!TConfiguracaoPlugBoleto::Le(configuracao, erro)) throw data::Exception(erro);
    // Must precede the opening below, since Visi binds this list as the excluded titles.
    TitulosSemNossoNumero.clear();
    reabrirNotasPlugBoleto();
    restaurarSQLPlugBoleto();
    // every title without a slip number gets one; a title that cannot is
    // left out of the run
    QList<qint64> semNumero;
    // Titles are collected first and numbered after the walk. With titles 5, 8 and 9 numbered
    // "123", "." and null, 8 and 9 are collected; if 9 fails, the reopened query holds 5 and 8.
    for (Q_ParametrosPlugBoleto.First(); !Q_ParametrosPlugBoleto.Eof(); Q_ParametrosPlugBoleto.Next()) {
        const data::TField &n = Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO"));
        const QString numero = n.IsNull() ? QString() : n.AsString().trimmed();
        if (numero.isEmpty() || numero == QLatin1String("."))
            semNumero << Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt();
    }
    for (qint64 titulo : std::as_const(semNumero))
        if (!gerarNossoNumeroTitulo(titulo)) TitulosSemNossoNumero << titulo;
    // The reopening brings in the numbers just drawn and drops the failed titles. It is skipped
    // when every title already had a number.
    if (!semNumero.isEmpty()) restaurarSQLPlugBoleto();

    exibirLog(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."));
    {
        CursorEspera espera;
        LogProgresso log(RichProgresso);
        IncluirBoletosPlugBoleto(Q_ParametrosPlugBoleto, &Q_Obs_Bancos, &log);
        QThread::msleep(150);
    }
    // Comes before the cleaning because it takes its titles from the still open title query.
    consultarImprimirBoletosPlugBoleto();
    for (int chave : {9, 10, 12, 13}) LimpaClausulaIn(chave);
    fecharConsultasPlugBoleto();
}

// The first title in invoice and title order decides for the whole run. No title, no account or a
// blank type gives "SM". The queries are left open, and imprimirBoletosNotas relies on that.
void TF_eDoc::tipoRemessaContaPlugBoleto(QString &TipoRemessa) {
    reabrirNotasPlugBoleto();
    restaurarSQLPlugBoleto();
    const data::TField &conta = Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"));
    TipoRemessa = Q_ParametrosPlugBoleto.IsEmpty() || conta.IsNull() ? QString()
                                                                     : BuscarTipoRemessaConta(conta.AsLargeInt()).trimmed();
    if (TipoRemessa.isEmpty()) TipoRemessa = QStringLiteral("SM");
}

void TF_eDoc::consultarImprimirBoletosPlugBoleto() {
    // Closing first makes the opening run its hook again, so key list 12 is rebuilt from the
    // current titles.
    Q_SolicitaPlugBoleto.Close();
    Q_SolicitaPlugBoleto.Open();
    if (Q_SolicitaPlugBoleto.IsEmpty()) return;
    ConsultarBoletoPlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    ImprimirBoletosPlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("Print"), nullptr, QString());
}

void TF_eDoc::fecharConsultasPlugBoleto() {
    for (data::TQuery *q : {&Q_SolicitaPlugBoleto, &Q_ParametrosPlugBoleto, &Q_NotasPlugBoleto, &Q_NotaSaidaPlugBoleto,
                            &Q_Obs_Bancos})
        q->Close();
}

// Chooses the route by the account's type: "PM" and "PA" go through the registration service,
// which reloads the titles and cleans up by itself.
void TF_eDoc::imprimirBoletosNotas() {
    QString tipo;
    tipoRemessaContaPlugBoleto(tipo);
    if (tipo == QLatin1String("PM") || tipo == QLatin1String("PA")) {
        incluirBoletosPlugBoletoNotas();
        return;
    }
    // the screen's own slips (type "SM") go by the invoices of the titles on
    // screen; another type prints none
    QList<qint64> notas;
    if (tipo == QLatin1String("SM"))
        for (Q_ParametrosPlugBoleto.First(); !Q_ParametrosPlugBoleto.Eof(); Q_ParametrosPlugBoleto.Next()) {
            const qint64 nota = Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsLargeInt();
            // An invoice with several titles is taken once, and a title without an invoice is
            // skipped: invoices 40, 40, 0 and 41 give 40 and 41.
            if (nota != 0 && !notas.contains(nota)) notas << nota;
        }
    // The invoice numbers are already copied to notas, so the queries can close. The key lists are
    // emptied before the early return, which leaves nothing behind when there is nothing to print.
    fecharConsultasPlugBoleto();
    for (int chave : {9, 10, 12, 13}) LimpaClausulaIn(chave);
    if (notas.isEmpty()) return;
    for (qint64 nota : std::as_const(notas)) InsereClausulaIn(9, nota);
    // Declared before the screen so that it is destroyed after it; the screen has its manager for
    // its whole life.
    GerenciadorManager gerenciador(*this);
    TF_eDocImpressaoBoleto tela;
    tela.GerenciarGeracaoBoleto(opVisualizar, false, false);
    LimpaClausulaIn(9);
}

// ---------------------------------------------------------------- slips of the sent invoices

void TF_eDoc::ProcessarBoletosEnviados(data::TQuery &query) {
    // Reopened so that SITUACAO is read as it stands now. The walk collects the invoices in status
    // "A" and then returns the cursor to the first row.
    query.Close();
    query.Open();
    QList<qint64> ids;
    for (query.First(); !query.Eof(); query.Next())
        if (query.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("A"))
            ids << query.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt();
    query.First();
    if (ids.isEmpty()) return;
    // the outgoing invoices whose titles are collected by slip and still have none
    data::TQuery notas;
    // One open title with a blank LINHA_DIGITAVEL_BOLETO is enough to select its invoice, even if
    // its other titles have theirs. DISTINCT keeps an invoice with several such titles from
    // entering the key list twice.
    notas.SetSQLText(QStringLiteral(
        "SELECT DISTINCT NF.SEQUENCIAL_NOTA_SAIDA FROM VORNA_NFE.NOTA_FISCAL NF\n"
        "  JOIN VORNA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
        "  JOIN VORNA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
        " WHERE NF.ID_NOTA_FISCAL = ANY (CAST(:IDS AS numeric[]))\n"
        "   AND EC.TIPO = 'CO' AND T.DATA_BAIXA IS NULL\n"
        "   AND COALESCE(TRIM(T.LINHA_DIGITAVEL_BOLETO), '') = ''\n"
        " ORDER BY NF.SEQUENCIAL_NOTA_SAIDA"));
    notas.ParamByName(QStringLiteral("IDS")).SetAsString(ListaChaves(ids));
    notas.Open();
    if (notas.IsEmpty()) return;
    LimpaClausulaIn(9);
    for (notas.First(); !notas.Eof(); notas.Next()) InsereClausulaIn(9, notas.Fields(0)->AsLargeInt());
    exibirLog(QStringLiteral("Gerando os boletos das notas enviadas..."), clBlack);
    bool ok = false;
    {
        CursorEspera espera;
        GerenciadorManager gerenciador(*this);
        TF_eDocImpressaoBoleto tela;
        tela.EnviaBoletoApenasSeNaoExistir = 1;
        try {
            ok = tela.GerenciarGeracaoBoleto(opEnviar, true, false);
        } catch (const data::EAbort &) {
            ok = false;
        } catch (const data::Exception &e) {
            exibirLog(e.Message(), clRed);
            ok = false;
        }
    }
    // Runs after the screen is gone, and also after the failures caught above, so the invoices do
    // not linger in the shared key list.
    LimpaClausulaIn(9);
    if (ok)
        exibirLog(QStringLiteral("Geração dos Boletos Concluída..."), clBlack);
    else
        exibirLog(QStringLiteral("Falha no Envio dos Boletos!"), clRed);
}
