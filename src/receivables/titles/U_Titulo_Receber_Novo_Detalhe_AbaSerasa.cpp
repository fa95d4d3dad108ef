// The "Serasa/PEFIN" tab of the receivable title record: the titles of the
// credit-bureau notice item that holds the title and the item's slip. The
// slip is built on a temporary title made by the database and kept on the
// item; the temporary title never outlives the action, which is one
// transaction (a savepoint inside the caller's), undone whole on any error.
#include "frame/U_Rotinas_Banco.h"
#include "receivables/titles/AbasTituloReceber.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "platform/data/Transacao.h"

using namespace ui;

using namespace receber::abas;

// Finds the page by its caption and wires it in the order query, source, grid, since each is bound
// to the one before. Nothing is opened here: both queries wait for AbreSerasa, which gives them
// the title's key when the tab is shown.
void TF_Titulo_Receber_Novo_Detalhe::CriaAbaSerasa() {
    TabSerasa = Aba(PageControl1, QStringLiteral("Serasa/PEFIN"));
    TabSerasa->SetEnabled(true);
    // The inner SELECT finds the items that hold this title, and the outer one lists every title
    // of those items. If an item holds titles 100 and 101, opening the record of 100 shows both
    // rows. The LEFT JOINs keep a title that has no index or species.
    Q_OrigemSerasa = NovaConsulta("Q_OrigemSerasa", QStringLiteral(
        "SELECT T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER, IX.DESCRICAO AS DESCRICAO_INDICE, E.CODIGO_ESPECIE,"
        " T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR"
        " FROM VORNA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D"
        " JOIN VORNA_FIN.SERASA_PEFIN_ITEM I ON I.ID_SERASA_PEFIN_ITEM = D.ID_SERASA_PEFIN_ITEM"
        "  AND I.INDICADOR_TIPO_COMUNICADO = 'B'"
        " JOIN VORNA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER"
        " LEFT JOIN VORNA_FIN.INDICE IX ON IX.CODIGO_INDICE = T.CODIGO_INDICE"
        " LEFT JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
        " WHERE D.ID_SERASA_PEFIN_ITEM IN (SELECT X.ID_SERASA_PEFIN_ITEM FROM VORNA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO X"
        "  WHERE X.SEQUENCIAL_TITULO_RECEBER = CAST(:CHAVE AS numeric))"
        " ORDER BY T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER"));
    Q_OrigemSerasa->AfterOpen = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00");
    };
    // EXISTS instead of a join to the documents keeps one row per item however many titles it
    // holds. The closing fields come from the parent SERASA_PEFIN row and decide whether the slip
    // may be viewed.
    Q_BoletoSerasa = NovaConsulta("Q_BoletoSerasa", QStringLiteral(
        "SELECT I.CODIGO_EMPRESA, I.DATA_EMISSAO, I.DATA_VENCIMENTO, I.VALOR_BOLETO, I.ID_ESPECIE_COBRANCA,"
        " I.ID_SERASA_PEFIN_ITEM, I.SEQUENCIAL_TITULO_GERADO, I.NUMERO_TITULO, I.NUMERO_TITULO_BANCO, I.DATA_BASE,"
        " P.DATA_FECHAMENTO, P.USUARIO_FECHAMENTO, P.NUMERO_REMESSA"
        " FROM VORNA_FIN.SERASA_PEFIN_ITEM I"
        " JOIN VORNA_FIN.SERASA_PEFIN P ON P.ID_SERASA_PEFIN = I.ID_SERASA_PEFIN"
        " WHERE I.INDICADOR_TIPO_COMUNICADO = 'B' AND EXISTS (SELECT 1 FROM VORNA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D"
        "  WHERE D.ID_SERASA_PEFIN_ITEM = I.ID_SERASA_PEFIN_ITEM AND D.SEQUENCIAL_TITULO_RECEBER = CAST(:CHAVE AS numeric))"
        " ORDER BY I.ID_SERASA_PEFIN_ITEM"));
    Q_BoletoSerasa->AfterOpen = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("VALOR_BOLETO")).DisplayFormat = QStringLiteral(",0.00");
    };
    DS_OrigemSerasa = Fonte(Q_OrigemSerasa);
    DS_BoletoSerasa = Fonte(Q_BoletoSerasa);
    Grade(this, TabSerasa, "grdOrigemSerasa", DS_OrigemSerasa,
          {{"CODIGO_EMPRESA", "Empresa"}, {"SEQUENCIAL_TITULO_RECEBER", "Chave"}, {"DESCRICAO_INDICE", "Índice"},
                 {"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Número Título"}, {"DATA_VENCIMENTO", "Vencimento"},
           {"VALOR", "Valor"}},
          4, 110);
    Grade(this, TabSerasa, "grdBoletoSerasa", DS_BoletoSerasa,
          {{"CODIGO_EMPRESA", "Empresa"}, {"NUMERO_TITULO", "Número Título"},
                 {"NUMERO_TITULO_BANCO", "Número Título Banco"}, {"DATA_EMISSAO", "Emissão"},
           {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR_BOLETO", "Valor"}},
          150, 110);
    btnVisualizaBoletoSerasa = Make<TSpeedButton>(this, QStringLiteral("btnVisualizaBoletoSerasa"), TabSerasa);
    btnVisualizaBoletoSerasa->SetCaption(QStringLiteral("Visualiza"));
    btnVisualizaBoletoSerasa->SetBounds(4, 122, 90, 24);
    btnVisualizaBoletoSerasa->OnClick = [this](TObject *s) { btnVisualizaBoletoSerasaClick(s); };
}

// The grids stay alive after this call, so they let go of their sources first. The sources are
// then deleted before the queries they point to. The pointers end null, so a second call deletes
// nothing.
void TF_Titulo_Receber_Novo_Detalhe::LiberaAbaSerasa() {
    for (TComponent *c : {FindComponent(QStringLiteral("grdOrigemSerasa")), FindComponent(QStringLiteral("grdBoletoSerasa"))})
        if (auto *g = dynamic_cast<TDBGrid *>(c)) g->SetDataSource(nullptr);
    delete DS_OrigemSerasa;
    delete DS_BoletoSerasa;
    delete Q_OrigemSerasa;
    delete Q_BoletoSerasa;
    DS_OrigemSerasa = DS_BoletoSerasa = nullptr;
    Q_OrigemSerasa = Q_BoletoSerasa = nullptr;
}

// Reads both queries again for the current key, closing each before its parameter changes. It runs
// when the tab is shown and after each attempt to produce a slip, so the grids follow what is
// stored.
void TF_Titulo_Receber_Novo_Detalhe::AbreSerasa() {
    const qint64 chave = ChaveBoleto();
    for (data::TQuery *q : {Q_OrigemSerasa, Q_BoletoSerasa}) {
        q->Close();
        q->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        q->Open();
    }
    // Without an item there is nothing to view; the click handler tests the same condition again
    // before it reads the fields.
    btnVisualizaBoletoSerasa->SetEnabled(!Q_BoletoSerasa->IsEmpty());
}

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoSerasaClick(TObject *) {
    if (!Q_BoletoSerasa->Active() || Q_BoletoSerasa->IsEmpty()) return;
    auto f = [this](const char *c) -> data::TField & { return Q_BoletoSerasa->FieldByName(QString::fromLatin1(c)); };
    // The refusal needs both signs of closing to be missing. A closing date alone or a closing
    // user alone lets the slip through, and a user made only of blanks counts as missing.
    if (f("DATA_FECHAMENTO").IsNull() && f("USUARIO_FECHAMENTO").AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Não é possivel visualizar o boleto pois a remessa ") +
                       f("NUMERO_REMESSA").AsString() + QStringLiteral(" ainda não foi fechada. Por favor, verifique!"),
                   mtError, {mbOK});
        data::Abort();
    }
    // The item and the base date are copied to locals before the work starts, so the steps below
    // do not depend on the query's current row.
    const qint64 item = f("ID_SERASA_PEFIN_ITEM").AsLargeInt();
    const QDate base = f("DATA_BASE").AsDateTime().date();
    data::TDatabase *db = Q_BoletoSerasa->Database();
    try {
        data::EmTransacaoOuSavepoint(db, QStringLiteral("boleto_serasa"), [&] {
            const qint64 gerado =
                db->ExecuteScalar(QStringLiteral("SELECT pkg_serasa_pefin_item.gera_boleto_pefin($1)"),
                                  {item})
                    .toLongLong();
            // List 10 is emptied before it receives the generated key, so that keys left by an
            // earlier use do not join this title.
            LimpaClausulaIn(10);
            InsereClausulaIn(10, gerado);
            std::unique_ptr<receber::EmissorBoleto> emissor = receber::NovoEmissorBoleto();
            emissor->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), 0, base, QString(), false,
                                 ImpressaoBoletoPelaTelaTituloReceber, 0);
            // the slip goes to the item; the temporary title and its slips go
            db->Execute(
                QStringLiteral(
                    "UPDATE vorna_fin.serasa_pefin_item i SET sequencial_titulo_gerado = NULL,"
                    " boleto_impresso = b.boleto_impresso, nome_arquivo = b.nome_arquivo"
                    " FROM (SELECT boleto_impresso, nome_arquivo FROM vorna_fin.titulo_receber_boleto"
                    "        WHERE sequencial_titulo_receber = $2"
                    "        ORDER BY data_criacao DESC NULLS LAST, id_titulo_receber_boleto DESC LIMIT 1) b"
                    " WHERE i.id_serasa_pefin_item = $1"),
                {item, gerado});
            // The UPDATE above changes nothing when the title got no slip row, because its
            // subquery is then empty. This one clears the reference in that case too, so the item
            // no longer points at the title deleted next.
            db->Execute(
                QStringLiteral("UPDATE vorna_fin.serasa_pefin_item SET sequencial_titulo_gerado = NULL"
                               " WHERE id_serasa_pefin_item = $1"),
                {item});
            // The rows keyed by the temporary title go first and the title itself last. The table
            // names are fixed literals; only the key is a parameter.
            for (const char *t : {"vorna_fin.titulo_receber_boleto", "vorna_fin.titulo_receb_inconsistencia",
                                  "vorna_fin.titulo_receber"})
                db->Execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t) +
                                QStringLiteral(" WHERE sequencial_titulo_receber = $1"),
                            {gerado});
        });
    } catch (...) {
        // The work has been undone by now, so the tab is read again to show the stored state
        // before the error goes on to the caller.
        AbreSerasa();
        throw;
    }
    AbreSerasa();
}
