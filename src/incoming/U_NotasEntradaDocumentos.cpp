/*
 * Builds the windows that the incoming-invoice screens open for one electronic document, and
 * routes the request for its manager. The document windows share one base: a derived constructor
 * supplies the SQL of the rows and the grid columns, then AbreDocumento binds the document id,
 * opens both queries and tells whether the document exists, so it has to run before the window is
 * shown. The manager is a single registered function kept for the whole process; with none
 * registered, GerenciaNFe shows a local window. The change history stands apart, with its own
 * query keyed by the invoice.
 */
#include "incoming/U_NotasEntradaDocumentos.h"

#include "frame/forms/C_EntryGrid2.h"

using namespace ui;

namespace notasentrada {

TColumn *ColunaGrade(TDBGrid *grid, const QString &campo, const QString &titulo, int largura) {
    TColumn *c = grid->Columns()->Add();
    c->SetFieldName(campo);
    c->Title()->SetCaption(titulo);
    c->SetWidth(largura);
    return c;
}

namespace {

// The function-local static is built on first use, so a registration made while the globals of
// other files are still being initialised finds it ready. It starts empty, which GerenciaNFe
// tests.
GerenciadorNFe &Gerenciador() {
    static GerenciadorNFe g;
    return g;
}

// The stand-in of the manager: the document's own row, read-only.
class TF_DocumentoNFe : public TF_DocumentoNFeLista {
public:
    explicit TF_DocumentoNFe(TComponent *AOwner) : TF_DocumentoNFeLista(AOwner) {
        SetName(QStringLiteral("F_DocumentoNFe"));
        SetCaption(QStringLiteral("Gerenciador e-Doc - NF-e"));
        // The parameter must be called ID_NOTA_FISCAL, because AbreDocumento binds that name in
        // both of its queries.
        Q_Linhas->SQL() << QStringLiteral("SELECT N.ID_NOTA_FISCAL, N.ESPECIE, N.SERIE, N.NUMERO, N.CHAVE_ACESSO,")
                        << QStringLiteral("  VORNA_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NF') AS SITUACAO, N.NUMERO_PROTOCOLO,")
                        << QStringLiteral("  N.DATA_AUTORIZACAO FROM VORNA_NFE.NOTA_FISCAL N")
                        << QStringLiteral(" WHERE N.ID_NOTA_FISCAL = CAST(:ID_NOTA_FISCAL AS numeric)");
        ColunaGrade(DBGrid1, QStringLiteral("ESPECIE"), QStringLiteral("Esp."), 50);
        ColunaGrade(DBGrid1, QStringLiteral("SERIE"), QStringLiteral("Série"), 50);
        ColunaGrade(DBGrid1, QStringLiteral("NUMERO"), QStringLiteral("Número"), 80);
        ColunaGrade(DBGrid1, QStringLiteral("SITUACAO"), QStringLiteral("Situação"), 130);
        ColunaGrade(DBGrid1, QStringLiteral("CHAVE_ACESSO"), QStringLiteral("Chave de Acesso"), 300);
        ColunaGrade(DBGrid1, QStringLiteral("NUMERO_PROTOCOLO"), QStringLiteral("Protocolo"), 120);
        ColunaGrade(DBGrid1, QStringLiteral("DATA_AUTORIZACAO"), QStringLiteral("Autorização"), 120);
    }
    // A document that does not exist opens no window and gives no message; the call just returns.
    void Mostra(qint64 id) {
        if (AbreDocumento(id)) ShowModal();
    }
};

} // namespace

// The last registration wins, and registering an empty function brings the local window back. The
// constant true lets the call initialise a variable at namespace scope.
bool RegistraGerenciadorNFe(GerenciadorNFe abre) {
    Gerenciador() = std::move(abre);
    return true;
}

void GerenciaNFe(TComponent *owner, qint64 idNotaFiscal, const QString &telaChamadora) {
    if (Gerenciador()) {
        Gerenciador()(owner, idNotaFiscal, telaChamadora);
        return;
    }
    auto *f = new TF_DocumentoNFe(owner);
    // The destructor frees the window on the way out, also when opening the queries or showing the
    // window throws.
    struct Libera {
        TF_DocumentoNFe *f;
        ~Libera() { f->Free(); }
    } libera{f};
    f->Mostra(idNotaFiscal);
}

} // namespace notasentrada

// ---------------------------------------------------------------- history

TF_HistoricoAlteracaoNFEntrada::TF_HistoricoAlteracaoNFEntrada(TComponent *AOwner) : TF_Single_Form(AOwner) {
    SetName(QStringLiteral("F_HistoricoAlteracaoNFEntrada"));
    SetCaption(QStringLiteral("Histórico de alterações Efetuadas..."));
    SetBounds(0, 0, 860, 420);
    Q_Historico = new data::TQuery();
    Q_Historico->Name = QStringLiteral("Q_Historico");
    Q_Historico->SQL() << QStringLiteral("SELECT data, usuario, nome_tabela, nome_campo,")
                       << QStringLiteral("       SUBSTR(valor_anterior, 1, 255) AS valor_anterior,")
                       << QStringLiteral("       SUBSTR(valor_novo, 1, 255) AS valor_novo")
                       << QStringLiteral("  FROM VORNA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA")
                       << QStringLiteral(" WHERE sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric)")
                       << QStringLiteral(" ORDER BY data, nome_tabela, nome_campo");
    // The invoice key is bound at each opening rather than once here, so SequencialNota has to be
    // set before the window is shown; left at 0, the query looks for invoice 0.
    Q_Historico->BeforeOpen = [this](data::TDataSet *) {
        Q_Historico->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetValue(qint64(SequencialNota));
    };
    DS_Historico = new data::TDataSource();
    DS_Historico->SetDataSet(Q_Historico);
    DBGrid1 = Make<TDBGrid>(this, QStringLiteral("DBGrid1"), this);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(DS_Historico);
    const std::pair<const char *, const char *> colunas[] = {
        {"data", "Data"}, {"usuario", "Usuário"}, {"nome_tabela", "Tabela"},
        {"nome_campo", "Campo"}, {"valor_anterior", "Valor Anterior"}, {"valor_novo", "Valor Novo"}};
    // Field names are plain ASCII, but titles such as "Usuário" carry accents held as UTF-8 bytes,
    // so they go through fromUtf8.
    for (const auto &[campo, titulo] : colunas)
        notasentrada::ColunaGrade(DBGrid1, QString::fromLatin1(campo), QString::fromUtf8(titulo), 130);
    DBGrid1->OnTitleClick = [this](TColumn *c) { OrdenaPelaColuna(DBGrid1, c); };
}

TF_HistoricoAlteracaoNFEntrada::~TF_HistoricoAlteracaoNFEntrada() {
    // The grid belongs to the form and outlives this body, so it lets go of the data source before
    // that is deleted; the source in turn goes before the query it points to.
    DBGrid1->SetDataSource(nullptr);
    delete DS_Historico;
    delete Q_Historico;
}

void TF_HistoricoAlteracaoNFEntrada::FormShow(TObject *Sender) {
    TF_Single_Form::FormShow(Sender);
    // Closing first makes each showing run the query again; a query left open would keep the rows
    // of its earlier opening.
    Q_Historico->Close();
    Q_Historico->Open();
}

// ---------------------------------------------------------------- document lists

TF_DocumentoNFeLista::TF_DocumentoNFeLista(TComponent *AOwner) : TF_Single_Form(AOwner) {
    SetBounds(0, 0, 820, 380);
    // Q_NFe reads the document itself and is complete here, while Q_Linhas gets its SQL from the
    // derived constructor.
    Q_NFe = new data::TQuery();
    Q_NFe->Name = QStringLiteral("Q_NFe");
    Q_NFe->SQL() << QStringLiteral("SELECT ID_NOTA_FISCAL, ESPECIE, SERIE, NUMERO, SITUACAO, COALESCE(EMITENTE, 1) AS EMITENTE")
                 << QStringLiteral("  FROM VORNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = CAST(:ID_NOTA_FISCAL AS numeric)");
    Q_Linhas = new data::TQuery();
    Q_Linhas->Name = QStringLiteral("Q_Linhas");
    DS_Linhas = new data::TDataSource();
    DS_Linhas->SetDataSet(Q_Linhas);
    lblDocumento = Make<TLabel>(this, QStringLiteral("lblDocumento"), this);
    lblDocumento->SetAlign(alTop);
    lblDocumento->SetHeight(20);
    DBGrid1 = Make<TDBGrid>(this, QStringLiteral("DBGrid1"), this);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(DS_Linhas);
}

TF_DocumentoNFeLista::~TF_DocumentoNFeLista() {
    DBGrid1->SetDataSource(nullptr);
    delete DS_Linhas;
    delete Q_Linhas;
    delete Q_NFe;
}

bool TF_DocumentoNFeLista::AbreDocumento(qint64 idNotaFiscal) {
    // Both queries are opened before the document is tested, so a false result still leaves
    // Q_Linhas open with whatever rows carry this id.
    for (data::TQuery *q : {Q_NFe, Q_Linhas}) {
        q->Close();
        q->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(idNotaFiscal);
        q->Open();
    }
    if (Q_NFe->IsEmpty()) return false;
    lblDocumento->SetCaption(QStringLiteral("NF-e %1 série %2")
                                 .arg(Q_NFe->FieldByName(QStringLiteral("NUMERO")).AsString(),
                                      Q_NFe->FieldByName(QStringLiteral("SERIE")).AsString()));
    return true;
}

TF_CartaCorrecaoEletronica::TF_CartaCorrecaoEletronica(TComponent *AOwner) : TF_DocumentoNFeLista(AOwner) {
    SetName(QStringLiteral("F_CartaCorrecaoEletronica"));
    SetCaption(QStringLiteral("Carta de Correção Eletrônica"));
    Q_Linhas->SQL() << QStringLiteral("SELECT SEQUENCIA, DATA, CORRECAO FROM VORNA_NFE.NOTA_FISCAL_CCE")
                    << QStringLiteral(" WHERE ID_NOTA_FISCAL = CAST(:ID_NOTA_FISCAL AS numeric) ORDER BY SEQUENCIA");
    notasentrada::ColunaGrade(DBGrid1, QStringLiteral("SEQUENCIA"), QStringLiteral("Seq."), 50);
    notasentrada::ColunaGrade(DBGrid1, QStringLiteral("DATA"), QStringLiteral("Data"), 130);
    notasentrada::ColunaGrade(DBGrid1, QStringLiteral("CORRECAO"), QStringLiteral("Correção"), 560);
}

void TF_CartaCorrecaoEletronica::gerenciarCCE(qint64 id_nota_fiscal, qint16 &qtdeCCe) {
    // The existence test comes first in the condition below, so SITUACAO is not read from an empty
    // result. On a refusal qtdeCCe keeps the caller's value, since Abort leaves the method.
    const bool existe = AbreDocumento(id_nota_fiscal);
    if (!existe || Q_NFe->FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed() != QLatin1String("A")) {
        MessageDlg(QStringLiteral("Somente é possível gerar carta de correção eletrônica para NFe Autorizada!"),
                   mtWarning, {mbOK});
        data::Abort();
    }
    ShowModal();
    // The rows are read again after the window closes, so letters recorded while it was open are
    // counted; the id bound by AbreDocumento is still in the parameter.
    Q_Linhas->Close();
    Q_Linhas->Open();
    qtdeCCe = qint16(Q_Linhas->RecordCount());
}

TF_Consultar_Eventos_NFe::TF_Consultar_Eventos_NFe(TComponent *AOwner) : TF_DocumentoNFeLista(AOwner) {
    SetName(QStringLiteral("F_Consultar_Eventos_NFe"));
    SetCaption(QStringLiteral("Eventos da NF-e"));
    Q_Linhas->SQL() << QStringLiteral("SELECT DATA_EVENTO, TIPO_EVENTO, DESCRICAO_EVENTO, SEQUENCIA, PROTOCOLO,")
                    << QStringLiteral("       CODIGO_STATUS, MOTIVO FROM VORNA_NFE.NOTA_FISCAL_EVENTO")
                    << QStringLiteral(" WHERE ID_NOTA_FISCAL = CAST(:ID_NOTA_FISCAL AS numeric)")
                    << QStringLiteral(" ORDER BY DATA_EVENTO, SEQUENCIA");
    const std::pair<const char *, const char *> colunas[] = {
        {"DATA_EVENTO", "Data"}, {"TIPO_EVENTO", "Tipo"}, {"DESCRICAO_EVENTO", "Evento"}, {"SEQUENCIA", "Seq."},
        {"PROTOCOLO", "Protocolo"}, {"CODIGO_STATUS", "Status"}, {"MOTIVO", "Motivo"}};
    for (const auto &[campo, titulo] : colunas)
        notasentrada::ColunaGrade(DBGrid1, QString::fromLatin1(campo), QString::fromUtf8(titulo), 100);
}

void TF_Consultar_Eventos_NFe::ConsultaEventosNFe(qint64 id_nota_fiscal) {
    // The result is not tested: the window opens for a missing document too, only without its
    // number and series in the label.
    AbreDocumento(id_nota_fiscal);
    ShowModal();
}
