// The "Boleto" tab of the receivable title record: the title's slips, newest
// first, and the actions over them (view, send, issue, complementary and
// substitute slip), and the record's part of the list's batch slip run.
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "receivables/titles/AbasTituloReceber.h"
#include "receivables/titles/BoletosTituloReceber.h"
#include "receivables/titles/HistoricoRecebimento.h"
#include "receivables/titles/RegrasBoletoTitulo.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "slips/registration/U_PlugBoletoTitulos.h"
#include "slips/runs/U_EdocImpressaoBoleto.h"

#include <QFile>
#include <QScopeGuard>

using namespace ui;

namespace {

using receber::abas::NovaConsulta;

// Closing first matters: the new key only reaches the rows through a fresh Open. It serves the
// form's one-key queries, so `parametro` must be the exact name in the query's SQL, without the
// colon.
void Reabre(data::TQuery *q, const char *parametro, qint64 chave) {
    q->Close();
    q->ParamByName(QString::fromLatin1(parametro)).SetValue(chave);
    q->Open();
}

// With `aborta` set, data::Abort leaves by exception after the message, so the `return` that
// callers write after Mostra is reached only for the milder refusals.
void Mostra(const receber::RecusaBoleto &r) {
    MessageDlg(r.texto, r.erro ? mtError : mtInformation, {mbOK});
    if (r.aborta) data::Abort();
}

// Instructions that changed a title's original value after it had a slip;
// %1: the condition on I.SEQUENCIAL_TITULO_RECEBER.
const char *const kInstrucaoValor =
    " FROM VORNA_FIN.INSTRUCAO_TITULO I"
    " JOIN VORNA_FIN.INSTRUCAO_COBRANCA C ON C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA"
    " WHERE I.SEQUENCIAL_TITULO_RECEBER %1 AND C.CAMPO_MODIFICACAO = 'V'"
    " AND C.TIPO_COMPLEMENTO = 'N' AND C.ATUALIZA_TITULO = 1"
    " AND EXISTS (SELECT 1 FROM VORNA_FIN.TITULO_RECEBER_BOLETO B"
    "              WHERE B.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER)";

// The first column of every row of `sql` over the keys bound as :CHAVES.
QSet<qint64> ChavesDe(const QString &sql, const QList<qint64> &chaves) {
    // An empty list gives an empty set without touching the database. The keys travel as one text
    // value, so `sql` has to cast :CHAVES to an array itself. Repeated keys in the result collapse
    // in the set.
    QSet<qint64> r;
    if (chaves.isEmpty()) return r;
    data::TQuery q;
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("CHAVES")).SetAsString(VetorChaves(chaves));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) r.insert(q.Fields(0)->AsLargeInt());
    return r;
}

// A data::Exception carries its message as a QString, taken as it is; other exceptions give only
// what(), read as UTF-8.
QString Texto(const std::exception &e) {
    const auto *x = dynamic_cast<const data::Exception *>(&e);
    return x ? x->Message() : QString::fromUtf8(e.what());
}

} // namespace

// Builds the tab's queries, buttons and grid. The queries hold parameters, so their rows come
// later: AbreBoletos opens the slips and the company parameters, and the three check queries are
// reopened with the title's key just before they are read.
void TF_Titulo_Receber_Novo_Detalhe::CriaAbaBoleto() {
    TabBoleto = receber::abas::Aba(PageControl1, QStringLiteral("Boleto"));
    TabBoleto->SetEnabled(true);
    // NULLS LAST keeps slips without a creation date from heading the descending order, and the id
    // settles equal dates, so the first row is the newest slip. ORIGEM 'A' shows as Faturamento;
    // any other value, null included, shows as Manual.
    qryTituloReceberBoleto = NovaConsulta(
        "qryTituloReceberBoleto",
        QStringLiteral("SELECT B.ID_TITULO_RECEBER_BOLETO, B.SEQUENCIAL_TITULO_RECEBER, B.BOLETO_IMPRESSO, B.NOME_ARQUIVO,"
                       " B.USUARIO_CRIACAO, B.DATA_CRIACAO, B.ORIGEM, B.VALOR_BOLETO, B.JUSTIFICATIVA,"
                       " CASE WHEN B.ORIGEM = 'A' THEN 'Faturamento' ELSE 'Manual' END AS DESCRICAO_ORIGEM"
                       " FROM VORNA_FIN.TITULO_RECEBER_BOLETO B"
                       " WHERE B.SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric)"
                       " ORDER BY B.DATA_CRIACAO DESC NULLS LAST, B.ID_TITULO_RECEBER_BOLETO DESC"));
    // Set after each open, so the format is in place again whenever Reabre rereads the slips.
    qryTituloReceberBoleto->AfterOpen = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("VALOR_BOLETO")).DisplayFormat = QStringLiteral(",0.00");
    };
    DS_TituloReceberBoleto = receber::abas::Fonte(qryTituloReceberBoleto);
    Q_ParametrosVenda = NovaConsulta("Q_ParametrosVenda",
                                 QStringLiteral("SELECT DESCONTO_ABATIMENTO_BOLETO, CODIGO_INSTRUCAO_CANCELAMENTO"
                                                " FROM VORNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)"));
    Q_RetiradaBanco = NovaConsulta("Q_RetiradaBanco",
                               QStringLiteral("SELECT PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO("
                                              "CAST(:CHAVE AS numeric)) AS RETIRADA"));
    // Shares its condition with TitulosComInstrucaoValor through kInstrucaoValor; only the key
    // test put in %1 differs. A change to the condition therefore reaches the single title and the
    // batch alike.
    Q_InstrucaoValor = NovaConsulta(
        "Q_InstrucaoValor", QStringLiteral("SELECT I.SEQUENCIAL_INSTRUCAO_RECEBER") +
                                QString::fromLatin1(kInstrucaoValor).arg(QStringLiteral("= CAST(:CHAVE AS numeric)")));
    // A row here means that the title is the destination of a conversion of origin 'B';
    // ComplementoBoleto reads that as a title that came out of a slip.
    Q_VerficaConversao = NovaConsulta("Q_VerficaConversao",
                                  QStringLiteral("SELECT SEQUENCIAL_ITEM_CONVERSAO FROM VORNA_FIN.ITEM_CONVERSAO_RECEBER"
                                                 " WHERE SEQUENCIAL_TITULO_DESTINO = CAST(:CHAVE AS numeric)"
                                                 " AND ORIGEM = 'B'"));
    pnlBoletoBotao = Make<TPanel>(this, QStringLiteral("pnlBoletoBotao"), TabBoleto);
    pnlBoletoBotao->SetBounds(0, 0, 880, 32);
    // Buttons are 90 wide and stand 94 apart, which leaves a gap of 4: the first at 4, the next at
    // 98, then 192. A new one would go at 474.
    auto botao = [this](const char *nome, const char *texto, int x) {
        auto *b = Make<TSpeedButton>(this, QString::fromLatin1(nome), pnlBoletoBotao);
        b->SetCaption(QString::fromUtf8(texto));
        b->SetBounds(x, 4, 90, 24);
        return b;
    };
    btnVisualizaBoleto = botao("btnVisualizaBoleto", "Visualiza", 4);
    btnEnvia = botao("btnEnvia", "Envia", 98);
    btnNovoBoleto = botao("btnNovoBoleto", "Atualizar", 192);
    btnComplementar = botao("btnComplementar", "Complementar", 286);
    btnSubstituirBoleto = botao("btnSubstituirBoleto", "Substituir", 380);
    btnVisualizaBoleto->OnClick = [this](TObject *s) { btnVisualizaBoletoClick(s); };
    btnEnvia->OnClick = [this](TObject *s) { btnEnviaClick(s); };
    btnNovoBoleto->OnClick = [this](TObject *s) { btnNovoBoletoClick(s); };
    btnComplementar->OnClick = [this](TObject *s) { btnComplementarClick(s); };
    btnSubstituirBoleto->OnClick = [this](TObject *s) { btnSubstituirBoletoClick(s); };
    grdBoleto = receber::abas::Grade(this, TabBoleto, "grdBoleto", DS_TituloReceberBoleto,
                                     {{"USUARIO_CRIACAO", "Usuário"}, {"DATA_CRIACAO", "Criação"},
                                      {"DESCRICAO_ORIGEM", "Origem"}, {"VALOR_BOLETO", "Valor Boleto"},
                                      {"JUSTIFICATIVA", "Justificativa"}},
                                     36);
}

// Takes the tab's data apart from the outside in: the grid lets go of the data source, the source
// goes, then the queries it reads. The pointers are nulled, so a second call does nothing, but
// AbreBoletos and the button handlers need CriaAbaBoleto to have run again before they are used.
void TF_Titulo_Receber_Novo_Detalhe::LiberaAbaBoleto() {
    if (grdBoleto) grdBoleto->SetDataSource(nullptr);
    delete DS_TituloReceberBoleto;
    DS_TituloReceberBoleto = nullptr;
    for (data::TQuery *q : {qryTituloReceberBoleto, Q_ParametrosVenda, Q_RetiradaBanco, Q_InstrucaoValor, Q_VerficaConversao})
        delete q;
    qryTituloReceberBoleto = Q_ParametrosVenda = Q_RetiradaBanco = Q_InstrucaoValor = Q_VerficaConversao = nullptr;
}

// The key belongs to the list's current row and changes when the list moves. The handlers take it
// once into a local and work with that value.
qint64 TF_Titulo_Receber_Novo_Detalhe::ChaveBoleto() const {
    return Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE")).AsLargeInt();
}

// Slips and company parameters are reopened together, so both belong to the list's current title.
// Code that finds either one closed calls this rather than opening it alone.
void TF_Titulo_Receber_Novo_Detalhe::AbreBoletos() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    Reabre(qryTituloReceberBoleto, "SEQUENCIAL_TITULO_RECEBER", ChaveBoleto());
    Reabre(Q_ParametrosVenda, "EMPRESA", t->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt());
}

// Gathers the title's facts into one state and leaves the decision to
// receber::HabilitaBotoesBoleto; this method only copies the answer to the buttons.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaBotoesBoleto() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    // A column that the list's query lacks, a null and a text of blanks all count as "does not
    // have".
    auto tem = [t](const char *c) {
        data::TField *f = t->FindField(QString::fromLatin1(c));
        return f && !f->IsNull() && !f->AsString().trimmed().isEmpty();
    };
    receber::EstadoBoletoTitulo e;
    e.temEspecieCobranca = tem("ID_ESPECIE_COBRANCA");
    e.temNotaSaida = tem("SEQUENCIAL_NOTA_SAIDA");
    e.calculoFaturamento = Lista->CALCULO_FATURAMENTO;
    // Looked up with FindField, so a list query without TIPO_COBRANCA leaves tipoEspecie at its
    // default, whereas ORIGEM below has to exist.
    if (data::TField *f = t->FindField(QStringLiteral("TIPO_COBRANCA"))) e.tipoEspecie = f->AsString();
    e.origem = t->FieldByName(QStringLiteral("ORIGEM")).AsString();
    e.consultaParametrosCobranca = Lista->ConsultaParametrosCobranca;
    e.temCodigoAutorizacao = tem("SUPPLIER_CODIGO_AUTORIZACAO");
    // This has to stay ahead of the five SetEnabled calls: they come last, so each button's own
    // state is what the rule answered.
    if (e.temCodigoAutorizacao && !e.consultaParametrosCobranca) HabilitaControles(pnlBoletoBotao, false);
    const receber::BotoesBoleto b = receber::HabilitaBotoesBoleto(e);
    btnVisualizaBoleto->SetEnabled(b.visualiza);
    btnEnvia->SetEnabled(b.envia);
    btnNovoBoleto->SetEnabled(b.atualizar);
    btnComplementar->SetEnabled(b.complementar);
    btnSubstituirBoleto->SetEnabled(b.substituir);
}

// Returns true when the title had no slip, whatever the user answered and even if one has just
// been issued; the callers then stop, and the user presses their button again. An open query is
// taken as it stands, so it must already belong to the current title.
bool TF_Titulo_Receber_Novo_Detalhe::PerguntaGerarBoleto() {
    if (!qryTituloReceberBoleto->Active()) AbreBoletos();
    if (!qryTituloReceberBoleto->IsEmpty()) return false;
    if (MessageDlg(QStringLiteral("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"), mtWarning, mbYesNo) == mrYes)
        btnNovoBoleto->Click();
    return true;
}

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick(TObject *) {
    // Cleared before the question below, because a yes there clicks btnNovoBoleto, whose handler
    // would otherwise start the batch run instead of issuing this title's slip.
    ImpressaoBoletoPelaTelaTituloReceber = false;
    if (PerguntaGerarBoleto()) return;
    const qint64 chave = ChaveBoleto();
    // Nothing is returned to test here, so this check can hold back the slip only by raising. The
    // key goes as a double, which is exact for whole numbers up to 2^53.
    VerificaSituacaoNota(double(chave));
    TF_eDocImpressaoBoleto slip;
    slip.ImpressaoBoletoPelaTelaTituloReceber = false;
    slip.ImprimeBoletoGerado(chave, true);
}

void TF_Titulo_Receber_Novo_Detalhe::btnEnviaClick(TObject *) {
    if (PerguntaGerarBoleto()) return;
    if (MessageDlg(QStringLiteral("Deseja Gerar Notificação para o Título Selecionado?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // the newest slip, written to the user's private folder, attached to the
    // client's notice (removed with the run)
    const qint64 chave = ChaveBoleto();
    TF_eDocImpressaoBoleto slip;
    const QString caminho = slip.carregarBoleto(chave);
    // Armed before the notice is attempted, so the file goes away on success, on refusal and on an
    // exception. An empty path means there is no file to remove.
    auto remove = qScopeGuard([&] {
        if (!caminho.isEmpty()) QFile::remove(caminho);
    });
    // Without a file the notice is not attempted; both failures end in the same message.
    if (caminho.isEmpty() || !slip.GerarNotificacaoEnvioBoleto(chave, caminho, true)) {
        MessageDlg(QStringLiteral("Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo "
                                  "Financeiro está preenchido!"),
                   mtError, {mbOK});
        return;
    }
    MessageDlg(QStringLiteral("Notificação de Envio de E-mail gerado com sucesso!"), mtInformation, {mbOK});
}

// Works on the list's current row, not on a key passed in, so the list must stand on the title
// being asked about.
bool TF_Titulo_Receber_Novo_Detalhe::TemHistoricoRecebimento() {
    // the batch only asks whether the title has receipts: their currencies
    // and summary are read when the record shows
    if (ImpressaoBoletoPelaTelaTituloReceber)
        Reabre(Q_Baixa, "sequencial", Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE")).AsLargeInt());
    else
        AbreRecebimentos();
    return !Q_Baixa->IsEmpty();
}

bool TF_Titulo_Receber_Novo_Detalhe::TemInstrucaoValor(qint64 chave) {
    Reabre(Q_InstrucaoValor, "CHAVE", chave);
    return !Q_InstrucaoValor->IsEmpty();
}

// Set form of TemInstrucaoValor for the batch: one statement for the whole list, and a title
// missing from the result has no such instruction.
QSet<qint64> TF_Titulo_Receber_Novo_Detalhe::TitulosComInstrucaoValor(const QList<qint64> &titulos) {
    return ChavesDe(QStringLiteral("SELECT DISTINCT I.SEQUENCIAL_TITULO_RECEBER") +
                        QString::fromLatin1(kInstrucaoValor).arg(QStringLiteral("= ANY(CAST(:CHAVES AS numeric[]))")),
                    titulos);
}

QSet<qint64> TF_Titulo_Receber_Novo_Detalhe::TitulosComRecebimento(const QList<qint64> &titulos) {
    return ChavesDe(receber::ConsultaTitulosComRecebimento(), titulos);
}

// The correspondent account wins when it is filled and positive; null, zero or negative falls back
// to the title's own account. With 12 and 7 the result is 12; with 0 and 7 it is 7.
qint64 TF_Titulo_Receber_Novo_Detalhe::ContaBoleto() const {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    const data::TField &c = t->FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
    return !c.IsNull() && c.AsLargeInt() > 0 ? c.AsLargeInt()
                                              : t->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsLargeInt();
}

// One button, two uses: with the flag set it runs the list's batch, otherwise it issues a slip for
// the open title alone. The checks run from the note, through receipts and value instructions, to
// the account, and the batch keeps that order.
void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick(TObject *) {
    if (ImpressaoBoletoPelaTelaTituloReceber) {
        NovoBoletoLote();
        return;
    }
    data::TQuery *t = Lista->Q_Titulo_Receber;
    // Pending changes are stored first, since the checks below query the database and would miss
    // what is only on screen. Edit then puts the record back in the state the user had it in.
    if (basecomum::EmEdicao(t)) {
        ExecutaOnExit();
        DoGrava();
        t->Edit();
    }
    const qint64 chave = ChaveBoleto();
    VerificaSituacaoNota(double(chave));
    if (const auto r = receber::RecusaAtualizarBoleto(TemHistoricoRecebimento(), TemInstrucaoValor(chave))) {
        Mostra(*r);
        return;
    }
    // The second argument is true here and false in the batch, which records the refusal as an
    // inconsistency of the title and goes on.
    if (!BoletoHomologado(t->FieldByName(QStringLiteral("NUMERO_CONTA")).AsString(), true, double(ContaBoleto()),
                          t->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat()))
        return;
    if (!Q_ParametrosVenda->Active()) AbreBoletos();
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> dialogo(
        CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(nullptr, Lista));
    dialogo->setSequencialTitulo(double(chave));
    dialogo->habilitaOpcaoValorDocumento(Q_ParametrosVenda->FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).AsInteger() == 1);
    dialogo->ShowModal();
    // The grid is reread only when the dialog reports a new slip.
    if (dialogo->getNovoBoletoGerado()) AbreBoletos();
}

// Runs in three passes: collect the ticked titles and judge their rows, fetch the database checks
// for the set and give each title one outcome, then act on the outcomes in list order. Only the
// last pass writes inconsistencies or issues slips.
void TF_Titulo_Receber_Novo_Detalhe::NovoBoletoLote() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    // The run moves the list's cursor with Locate and reads the current row, so the grid must not
    // let the user move it meanwhile.
    Lista->grd_TituloReceber->SetEnabled(false);
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> dialogo;
    bool mostrou = false;
    auto novo = [&] {
        dialogo.reset(CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(nullptr, Lista));
        vMostrouTelaImpressaoBoleto = mostrou;   // a dialog made anew keeps the run's state
    };
    // Runs on each way out, including the exception of a title that stops the run: the dialog goes
    // first, then the grid is usable again.
    auto fim = qScopeGuard([&] {
        dialogo.reset();
        Lista->grd_TituloReceber->SetEnabled(true);
    });
    // An empty value after the dialog is how the run knows that no choice was made; a value left
    // from an earlier run would pass for one.
    Lista->ImprimeVisualiza.clear();
    novo();

    // The ticked titles without a slip, in the list's order, as loaded, and
    // what each would meet walked one by one: a problem of its row, of the
    // database's checks (one statement each over the whole set), or the
    // slip-issue dialog.
    enum Destino { Inconsistencia, Nota, Para, SemConta, NaoHomologada, Dialogo };
    struct Titulo {
        qint64 chave = 0;
        // A title goes to the dialog unless some check below diverts it.
        Destino destino = Dialogo;
        QString texto;   // the inconsistency or the refusal that stops the run
        qint64 conta = 0, especie = 0;
        QString numeroConta;
    };
    QList<Titulo> titulos;
    QList<qint64> conferidos;
    for (const qint64 chave : Lista->TitulosMarcados()) {
        // Locate also places the cursor for the field reads and for ContaBoleto below. Ticked
        // titles that are no longer in the list, or that already have a slip, drop out without a
        // report.
        if (!t->Locate(QStringLiteral("CHAVE"), chave)) continue;
        if (t->FieldByName(QStringLiteral("QTDE_BOLETOS")).AsInteger() != 0) continue;
        Titulo x;
        x.chave = chave;
        if (t->FieldByName(QStringLiteral("TIPO_COBRANCA")).AsString().trimmed() != QLatin1String("CO")) {
            x.destino = Inconsistencia;
            x.texto = QStringLiteral("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!");
        } else if (!t->FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()) {
            x.destino = Inconsistencia;
            x.texto = QStringLiteral("Não é permitido gerar boleto de títulos liquidados!");
        } else {
            // Only titles whose row passed go to the database checks. One without an account is
            // still among them, because a note refusal or a stop found in the walk takes
            // precedence over the missing account.
            conferidos << chave;
            x.conta = ContaBoleto();
            x.especie = t->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsLargeInt();
            x.numeroConta = t->FieldByName(QStringLiteral("NUMERO_CONTA")).AsString();
            if (t->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsLargeInt() <= 0) x.destino = SemConta;
        }
        titulos << x;
    }
    // The results are looked up by key in the walk; a key that is absent means nothing was found
    // against that title.
    const QHash<qint64, QString> notas = RecusasSituacaoNota(conferidos);
    const QSet<qint64> recebidos = TitulosComRecebimento(conferidos), instrucoes = TitulosComInstrucaoValor(conferidos);
    // (the slip-issue dialog asks each of them no more)
    RegistroPeloServico(conferidos);
    // the walk reaches the titles up to the first that stops it
    qsizetype alcance = titulos.size(), primeiroDialogo = -1;
    // The order of the tests decides which single problem a title reports: row, note, receipts or
    // instructions, account, then homologation. BoletoHomologado is asked only for titles that got
    // past the earlier ones.
    for (qsizetype i = 0; i < titulos.size(); ++i) {
        Titulo &x = titulos[i];
        if (x.destino == Inconsistencia) continue;
        if (notas.contains(x.chave)) {
            x.destino = Nota;
            x.texto = notas.value(x.chave);
        } else if (const auto r = receber::RecusaAtualizarBoleto(recebidos.contains(x.chave), instrucoes.contains(x.chave))) {
            // this stops the run: the title needs another action
            x.destino = Para;
            // The stopping title stays as the last one and those after it are dropped: a stop at
            // index 2 of 5 gives a reach of 3. Nothing is raised yet, so the titles before it are
            // still handled.
            x.texto = r->texto;
            alcance = i + 1;
            break;
        } else if (x.destino != SemConta && !BoletoHomologado(x.numeroConta, false, double(x.conta), double(x.especie))) {
            x.destino = NaoHomologada;
        } else if (x.destino == Dialogo && primeiroDialogo < 0) {
            primeiroDialogo = i;
        }
    }
    titulos.resize(alcance);
    // Their old problems go in two statements: the titles up to the one the
    // dialog is shown for, then, once the user chose, the others (left
    // without a choice the run ends there and the others keep theirs).
    qsizetype limpos = 0;
    // With five titles and the first dialog at index 2, the call for 0 clears 0 to 2, those for 1
    // and 2 return at once, and the call for 3 clears 3 and 4. With no dialog at all the index is
    // -1 and the first call clears everything. It must precede the title's own
    // InsereInconsistencia, or the new report would be cleared too.
    auto limpa = [&](qsizetype i) {
        if (i < limpos) return;
        const qsizetype ate = i <= primeiroDialogo ? primeiroDialogo + 1 : titulos.size();
        QList<qint64> chaves;
        for (qsizetype j = i; j < ate; ++j) chaves << titulos[j].chave;
        Lista->ApagaInconsistencias(chaves);
        limpos = ate;
    };

    // TitulosDaRodadaBoleto: key list 10 written once for the titles the
    // dialog issues, their rows read once by the slip run
    QList<qint64> emitidos;
    for (const Titulo &x : std::as_const(titulos))
        if (x.destino == Dialogo) emitidos << x.chave;
    // Filled only when the first dialog title is reached, so a run made up of inconsistencies
    // writes no key list. Once filled it lives until the run ends.
    std::optional<TitulosDaRodadaBoleto> lote;
    for (qsizetype i = 0; i < titulos.size(); ++i) {
        const Titulo &x = titulos[i];
        const qint64 chave = x.chave;
        t->Locate(QStringLiteral("CHAVE"), chave);   // the list follows the run
        limpa(i);
        switch (x.destino) {
        case Inconsistencia:
        case Nota:
        case SemConta:
            // (an earlier title's divergence stays reported)
            Lista->InsereInconsistencia(x.destino == SemConta
                                            ? QStringLiteral("Não foi informado a Conta Corrente no Título a Receber!")
                                            : x.texto,
                                        double(chave));
            continue;
        case Para:
            // Raised outside the try below, so it ends the run instead of becoming an
            // inconsistency. Whatever was done for earlier titles stays.
            throw data::Exception(x.texto);
        case NaoHomologada:
            vErroHomologacao = true;
            Lista->InsereInconsistencia(receber::MensagemContaNaoHomologada(x.numeroConta.trimmed(), x.especie),
                                        double(chave));
            continue;
        // Leaves only the switch and goes on to the slip; the `continue` of the cases above moves
        // to the next title.
        case Dialogo:
            break;
        }
        try {
            // Inside the try, so a failure to prepare the round is reported on this title, and the
            // next one tries again because the optional is still empty.
            if (!lote) lote.emplace(emitidos);
            if (!dialogo) novo();
            dialogo->ImpressaoBoletoPelaTelaTituloReceber = true;
            dialogo->setSequencialTitulo(double(chave));
            // Only the first dialog title is shown to the user. The `break` in this branch sits
            // outside the switch and so ends the whole loop.
            if (!mostrou) {
                mostrou = vMostrouTelaImpressaoBoleto = true;
                dialogo->HabilitaDesabilitaComponentes(Lista->BoletosNovos > 0);
                dialogo->ShowModal();
                // left without a choice: no slip for the other titles either
                if (Lista->ImprimeVisualiza.isEmpty()) break;
            } else {
                // the choices of the first title, through a dialog the user does not see
                dialogo->SetDataBase(Lista->ImpressaoBoletoDataBase);
                // The hidden dialog is reused from title to title, so the key and the choices are
                // set again before each click. Any ImprimeVisualiza other than "V" goes to
                // B_Imprime.
                dialogo->mmJustificativa->SetText(Lista->ImpressaoBoletoJustificativa);
                dialogo->rdgValorDocumento->SetItemIndex(Lista->ImpressaoBoletoValorDocumento);
                if (Lista->ImprimeVisualiza != QLatin1String("V"))
                    dialogo->B_Imprime->Click();
                else
                    dialogo->B_Visualiza->Click();
                dialogo->B_Sair->Click();
            }
        } catch (const data::EAbort &) {
            // An abort leaves no report against the title. The dialog is discarded, as its state
            // is unknown after an exception, and the next title gets a new one without being asked
            // again.
            dialogo.reset();
        } catch (const std::exception &e) {
            // Any other failure becomes this title's inconsistency and the run goes on with the
            // next.
            Lista->InsereInconsistencia(Texto(e), double(chave));
            dialogo.reset();
        }
    }
}

// Shared by the complementary ('C') and substitute ('S') slips. It collects the facts in steps,
// lets receber::RecusaComplementoBoleto judge them, and opens the dialog only when there is no
// refusal.
void TF_Titulo_Receber_Novo_Detalhe::ComplementoBoleto(char processo) {
    if (!qryTituloReceberBoleto->Active()) AbreBoletos();
    receber::EstadoComplementoBoleto e;
    e.temBoleto = !qryTituloReceberBoleto->IsEmpty();
    if (!e.temBoleto) {
        // The result is dereferenced untested, so the rule must return a refusal for either letter
        // whenever temBoleto is false, with the other facts still at their defaults.
        Mostra(*receber::RecusaComplementoBoleto(processo, e));
        return;
    }
    const qint64 chave = ChaveBoleto();
    VerificaSituacaoNota(double(chave));
    Reabre(Q_VerficaConversao, "CHAVE", chave);
    e.originadoDeBoleto = !Q_VerficaConversao->IsEmpty();
    // For a title that came from a slip the remaining facts are not read and keep their defaults,
    // so the rule has to decide on originadoDeBoleto without relying on them.
    if (!e.originadoDeBoleto) {
        Reabre(Q_RetiradaBanco, "CHAVE", chave);
        e.retiradaBanco = Q_RetiradaBanco->FieldByName(QStringLiteral("RETIRADA")).AsInteger() == 1;
        e.temHistorico = TemHistoricoRecebimento();
        e.valorAtualizado = Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsCurrency();
        if (!Q_ParametrosVenda->Active()) AbreBoletos();
        e.codigoInstrucaoCancelamento = Q_ParametrosVenda->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO")).AsString();
    }
    if (const auto r = receber::RecusaComplementoBoleto(processo, e)) {
        Mostra(*r);
        return;
    }
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar> d(
        CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(nullptr, Lista));
    d->v_origem_processo = QString(QChar::fromLatin1(processo));
    if (processo == 'S') d->SetCaption(QStringLiteral("Título a Receber Detalhe - Boleto Substituto"));
    d->ShowModal();
    // The dialog is destroyed before the record goes into edit and the form is shown again.
    d.reset();
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (!basecomum::EmEdicao(t)) t->Edit();
    // The open value is recalculated by the database, for the key taken before the dialog, whether
    // or not a slip was made there. A list query without the column skips it; either way the
    // record stays in edit.
    if (data::TField *aberto = t->FindField(QStringLiteral("VALOR_ABERTO")))
        aberto->SetValue(t->Database()->ExecuteScalar(QStringLiteral("SELECT pkg_titulo_receber.valor_aberto($1)"), {chave}));
    FormShow(this);
}

void TF_Titulo_Receber_Novo_Detalhe::btnComplementarClick(TObject *) { ComplementoBoleto('C'); }
void TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoletoClick(TObject *) { ComplementoBoleto('S'); }
