/*
 * Runs the reading of a bank's return file for the processing screen: it opens the file, hands it
 * line by line to Processa with the lookups that need the database, and fills the grid with the
 * rows that come back. ExecutaRetorno leads the run and leaves the old grid alone until the file
 * has been read. The lookups share a cache that lives for one run, and a database failure inside
 * them becomes FalhaConsulta, so it is not taken for an item that does not exist. DescreveGrade
 * reads the filled grid back as text.
 */
#include "bankfiles/returns/ProcessamentoRetorno.h"
#include "platform/os/ErroSistema.h"

#include "host/U_Processar_Retorno.h"
#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"

#include <QFile>

#include <limits>
#include <map>
#include <memory>
#include <unordered_map>

namespace retorno {

namespace {

// Item lookups of a run. The items of a batch take their keys from one
// sequence, so the keys of a file lie close together: a key not seen yet
// brings the items of the block of keys from it on in one statement, and
// the next keys of that block are answered from what it brought (found or
// not). What each line matches is what a lookup of its own key would match.
class ConsultasDeItens {
public:
    // Size of the block of keys asked for at once: a lookup of key 1000 brings the items 1000 to
    // 1511.
    static constexpr qint64 kBloco = 512;

    // Fetches the block first if the key is not covered yet, then answers from memory. A covered
    // key without an item gives nullopt with no further query. Transfers and title items have
    // separate blocks, as the same number can stand for an item in both tables.
    std::optional<ItemLocalizado> Item(TipoBusca tipo, qint64 chave) {
        Blocos &b = tipo == TipoBusca::ItemTransferencia ? transferencias_ : eletronicos_;
        if (!Coberto(b, chave))
            Traz(tipo, b, chave);
        auto it = b.itens.find(chave);
        if (it == b.itens.end())
            return std::nullopt;
        return it->second;
    }

    // Asks for one code at a time, since tracking codes have no number order that blocks could
    // use. Only the modality is filled in; item and payee stay unset.
    std::optional<ItemLocalizado> Rastreio(const QString &codigo) {
        // The query is created and prepared on first use, so a file without tracking codes never
        // builds it.
        if (!rastreio_) {
            rastreio_ = std::make_unique<data::TQuery>();
            rastreio_->SetSQLText(QStringLiteral("select id_titulo_pagar_modalidade\n"
                                                 "  from VORNA_FIN.TITULO_PAGAR_MODALIDADE\n"
                                                 " where codigo_rastreamento = :codigo_rastreamento"));
            rastreio_->Prepare();
        }
        data::TQuery &q = *rastreio_;
        // The query may still be open from the previous code and is closed before the parameter
        // changes.
        q.Close();
        q.ParamByName("codigo_rastreamento").SetAsString(codigo);
        q.Open();
        if (q.IsEmpty())
            return std::nullopt;
        ItemLocalizado item;
        item.idTituloPagarModalidade = q.Fields(0)->Value();
        return item;
    }

private:
    // The cache of one item table. cobertos tells which keys have been asked for, itens which of
    // them were found; both are needed to tell "not there" from "not asked yet".
    struct Blocos {
        std::unique_ptr<data::TQuery> consulta;
        std::map<qint64, qint64> cobertos;   // first key -> last key of each block brought
        std::unordered_map<qint64, ItemLocalizado> itens;
    };

    // Finds the last block that starts at or before the key and tests its end. With one block from
    // 1000 to 1511, key 1200 is covered, 2000 lies past its end, and 900 comes before the first
    // block.
    static bool Coberto(const Blocos &b, qint64 chave) {
        auto it = b.cobertos.upper_bound(chave);
        if (it == b.cobertos.begin())
            return false;
        --it;
        return chave <= it->second;
    }

    // Brings the items from chave on into the cache; chave must not be covered yet. Items whose
    // retorno is already 'O' are left out by the statement, so a lookup of them answers "not
    // found".
    void Traz(TipoBusca tipo, Blocos &b, qint64 chave) {
        if (!b.consulta) {
            // Both statements give ten columns with the payee in the same places, so one loop
            // reads either; the nulls in the transfer one only hold positions. Column 3 is null
            // when no payee was joined. A payee that comes from the title's supplier has only its
            // tax number, as bank and account are taken from the modality.
            b.consulta = std::make_unique<data::TQuery>();
            b.consulta->SetSQLText(
                tipo == TipoBusca::ItemTransferencia
                    // the payee of a transfer is the company owning the account credited
                    ? QStringLiteral("select x.sequencial_item_pagamento, null, null, cd.sequencial_conta_corrente,\n"
                                     "       e.cnpj, a.codigo_banco::text, a.codigo_agencia, a.digito_agencia,\n"
                                     "       cd.numero_conta, cd.digito_conta\n"
                                     "  from VORNA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA x\n"
                                     "  left join VORNA_FIN.CONTA_CORRENTE cd\n"
                                     "    on cd.sequencial_conta_corrente = x.sequencial_conta_corrente_destino\n"
                                     "  left join VORNA_FIN.AGENCIA a on a.sequencial_agencia = cd.sequencial_agencia\n"
                                     "  left join VORNA_FIS.EMPRESA e on e.codigo_empresa = cd.codigo_empresa\n"
                                     " where x.sequencial_item_pagamento between :de and :ate\n"
                                     "   and (x.retorno <> 'O' or x.retorno is null)")
                    // the payee of a title item: its modality's, else the title's supplier
                    : QStringLiteral("select i.sequencial_item_pagamento, i.sequencial_titulo_pagar, i.id_titulo_pagar_modalidade,\n"
                                     "       coalesce(m.id_titulo_pagar_modalidade, f.codigo_fornecedor),\n"
                                     "       coalesce(m.cnpj_cpf_favorecido, f.cgc), m.codigo_banco_fornecedor,\n"
                                     "       m.codigo_agencia_fornecedor, m.digito_agencia_fornecedor,\n"
                                     "       m.conta_corrente_fornecedor, m.digito_conta_fornecedor\n"
                                     "  from VORNA_FIN.ITEM_PAGAMENTO_ELETRONICO i\n"
                                     "  left join VORNA_FIN.TITULO_PAGAR_MODALIDADE m\n"
                                     "    on m.id_titulo_pagar_modalidade = i.id_titulo_pagar_modalidade\n"
                                     "  left join VORNA_FIN.TITULO_PAGAR t on t.sequencial_titulo_pagar = i.sequencial_titulo_pagar\n"
                                     "  left join VORNA_MAT.FORNECEDOR f on f.codigo_fornecedor = t.codigo_fornecedor\n"
                                     " where i.sequencial_item_pagamento between :de and :ate\n"
                                     "   and (i.retorno <> 'O' or i.retorno is null)"));
            b.consulta->Prepare();
        }
        // up to the next block already brought, so no key is asked twice
        qint64 ate = chave > std::numeric_limits<qint64>::max() - kBloco ? std::numeric_limits<qint64>::max()
                                                                          : chave + kBloco - 1;
        // Keeps blocks from overlapping. If a block from 1000 on is known and key 700 is asked
        // for, the range 700 to 1211 is cut to 700 to 999.
        auto seguinte = b.cobertos.upper_bound(chave);
        if (seguinte != b.cobertos.end() && seguinte->first <= ate)
            ate = seguinte->first - 1;
        data::TQuery &q = *b.consulta;
        q.Close();
        q.ParamByName("de").SetValue(chave);
        q.ParamByName("ate").SetValue(ate);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            ItemLocalizado item;
            // A transfer is known by its own key alone; a title item brings its title and its
            // modality.
            if (tipo == TipoBusca::ItemTransferencia) {
                item.idItemPagamentoTransf = q.Fields(0)->Value();
            } else {
                item.sequencialTituloPagar = q.Fields(1)->Value();
                item.idTituloPagarModalidade = q.Fields(2)->Value();
            }
            // the payee, when the batch still has its row
            if (!q.Fields(3)->IsNull())
                item.favorecido = FavorecidoItem{q.Fields(4)->AsString(), q.Fields(5)->AsString(),
                                                 q.Fields(6)->AsString(), q.Fields(7)->AsString(),
                                                 q.Fields(8)->AsString(), q.Fields(9)->AsString()};
            // emplace keeps the first item of a key, so a row that comes again does not replace
            // it.
            b.itens.emplace(q.Fields(0)->AsLargeInt(), item);
        }
        q.Close();
        // The block is marked only after all its rows are in. If the query fails midway, the keys
        // stay uncovered and the next lookup asks again.
        b.cobertos.emplace(chave, ate);
    }

    Blocos eletronicos_, transferencias_;
    std::unique_ptr<data::TQuery> rastreio_;
};

} // namespace

// Makes the item lookup that Processa uses. Each call starts with an empty cache, so a new run
// sees what changed in the tables since the last one.
Localizador LocalizadorBanco() {
    // The cache cannot be copied because it holds unique_ptr members. Through the shared pointer,
    // copies of the returned function use the same cache and keep it alive.
    auto consultas = std::make_shared<ConsultasDeItens>();
    return [consultas](TipoBusca tipo, const QVariant &chave) -> std::optional<ItemLocalizado> {
        try {
            if (tipo == TipoBusca::RastreamentoModalidade)
                return consultas->Rastreio(chave.toString());
            // A key that is not a number converts to 0 and is looked up as item 0.
            return consultas->Item(tipo, chave.toLongLong());
        } catch (const data::Exception &e) {
            // a lookup that cannot be made is not "no such item"
            throw FalhaConsulta{e.Message()};
        }
    };
}

// Gives the banks that a reader serves. The bank's column may hold the reader's name or that of
// its exported function: for a reader "abc", both "abc" and "ex_processar_retorno_abc" match, in
// any case and with blanks around. Several banks can share one reader, and none gives an empty
// list.
BancosDoLeitor BancosDoLeitorBanco() {
    return [](const QString &leitor) {
        data::TQuery q;
        q.SetSQLText(QStringLiteral(
            "select codigo_banco from VORNA_FIN.BANCO\n"
            " where lower(trim(retorno_pagamento_eletronico)) in (lower(:leitor), lower(:exportacao))"));
        q.ParamByName("leitor").SetAsString(leitor);
        q.ParamByName("exportacao").SetAsString(QStringLiteral("ex_processar_retorno_") + leitor);
        QList<qint64> bancos;
        try {
            for (q.Open(); !q.Eof(); q.Next())
                bancos << q.Fields(0)->AsLargeInt();
        } catch (const data::Exception &e) {
            throw FalhaConsulta{e.Message()};
        }
        return bancos;
    };
}

// Appends one line of the file to the grid. If a column fails, the new row is left open for
// editing, and the caller must cancel it.
static void Preenche(data::TQuery *Q, const LinhaRetorno &row) {
    const QVariantMap colunas = row.Colunas();
    Q->Append();
    for (const ColunaRetorno &c : ColunasRetorno()) {
        // A column that the grid's query does not have is passed over, so the list of columns may
        // be wider than the query.
        data::TField *f = Q->FindField(QString::fromLatin1(c.nome));
        if (!f)
            continue;
        QVariant v = colunas.value(QString::fromLatin1(c.nome));
        // colunas.value gives an invalid value for a column the line did not fill. The field is
        // then cleared, so "not given" stays null in the grid instead of turning into zero or
        // blank text.
        if (!v.isValid() || v.isNull()) {
            f->Clear();
            continue;
        }
        // Money goes through the currency setter and skips the text cut and the general assignment
        // below.
        if (v.metaType() == QMetaType::fromType<data::Currency>()) {
            f->SetAsCurrency(v.value<data::Currency>());
            continue;
        }
        // the grid's text columns are fixed-width
        if (c.tipo == 'T' && c.largura > 0)
            v = v.toString().left(c.largura);
        f->SetValue(v);
    }
    Q->Post();
}

// Builds the text of the warnings box. omitidos counts warnings that were not kept in the list, so
// the rest is worked out from both: 35 kept and 5 left out show 20 lines and "mais 20 linha(s)".
static QString AvisosTexto(const QStringList &avisos, qint64 omitidos) {
    constexpr int kMostrados = 20;   // a message box, not a report
    QString t = QStringLiteral("Atenção! Itens do arquivo retorno que não foram classificados:\n") +
                avisos.mid(0, kMostrados).join('\n');
    const qint64 alem = qint64(avisos.size()) + omitidos - kMostrados;
    if (alem > 0)
        t += QStringLiteral("\n... e mais %1 linha(s).").arg(alem);
    return t;
}

// Runs one return file from the screen's path to the filled grid. Reading comes first and the grid
// is emptied only afterwards, so a file that cannot be opened, is refused or is empty leaves the
// last rows on screen. On these ways out b_processa is turned off, because those rows do not
// belong to the file now chosen.
void ExecutaRetorno(TF_Processar_Retorno *F, LeitorRetorno &leitor) {
    if (!F)
        throw data::Exception(QStringLiteral("A tela de processamento do retorno não está aberta."));

    data::TQuery *Q = F->Q_Retorno;

    // 1. the file (the grid keeps the last run's rows until this one is read)
    const QString caminho = F->Edit2->Text().trimmed();
    if (caminho.isEmpty()) {
        F->b_processa->SetEnabled(false);
        throw data::Exception(QStringLiteral("Informe o arquivo retorno a processar."));
    }
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        F->b_processa->SetEnabled(false);
        throw data::Exception(QStringLiteral("Não foi possível abrir o arquivo retorno \"%1\": %2")
                                  .arg(caminho, os::TextoErroArquivo(arquivo)));
    }
    // read line by line: counted first, then read, never held whole
    LinhasDoDispositivo linhas(arquivo);

    // Processa touches neither the screen nor the database by itself; what it needs from them is
    // passed in here as functions and a starting value.
    Consultas consultas;
    consultas.localizador = LocalizadorBanco();
    consultas.bancosDoLeitor = BancosDoLeitorBanco();
    consultas.tipoRetornoInicial = F->TipoRetorno;
    consultas.aposContagem = [F] { F->Repaint(); };
    // the item of a payment modality, through the screen's own query
    consultas.localizaPagamento = [F](const QVariant &modalidade) -> QString {
        // The screen's query is used again for every modality, so it is closed before its
        // parameter is set.
        data::TQuery *q = F->Q_LocalizaPagamento;
        try {
            q->Close();
            q->ParamByName("id_titulo_pagar_modalidade").SetValue(modalidade);
            q->Open();
            if (!q->IsEmpty() && !q->Fields(0)->IsNull())
                return QString::number(q->Fields(0)->AsLargeInt());
        } catch (const data::Exception &e) {
            throw FalhaConsulta{e.Message()};
        }
        // "0" stands for no payment found. A failed query never gets here, as it leaves through
        // FalhaConsulta.
        return QStringLiteral("0");
    };
    // The whole result is built in memory before the grid changes.
    const ResultadoRetorno r = Processa(linhas, leitor, consultas);
    arquivo.close();

    // These two outcomes have no rows to show, while Erro goes on, so that the rows read before
    // the error still reach the grid.
    if (r.fim == ResultadoRetorno::Recusado || r.fim == ResultadoRetorno::Vazio) {
        F->b_processa->SetEnabled(false);
        ui::MessageDlg(r.mensagem, ui::mtWarning, {ui::mbOK});
        // The box has already told the user what is wrong; Abort leaves before the grid is
        // emptied.
        data::Abort();
    }

    // 2. empty the grid: the reopened query drops the rows of the last run
    Q->Close();
    Q->Open();
    // The reopened query can bring a row of its own, which must not mix with the lines of the
    // file. A single Delete is enough only as long as the query returns at most one row.
    if (!Q->IsEmpty())
        Q->Delete();
    // The grid is held still while rows go in. Each way out below must call EnableControls, or the
    // screen would stay frozen.
    Q->DisableControls();
    try {
        for (const LinhaRetorno &row : r.linhas)
            Preenche(Q, row);
    } catch (...) {
        // A failure inside Preenche leaves a half-filled row, which is dropped here. Rows already
        // posted stay, but the button goes off, so a partly filled grid cannot be processed.
        if (Q->State() != data::TDataSetState::dsBrowse)
            Q->Cancel();
        Q->EnableControls();
        F->b_processa->SetEnabled(false);
        throw;
    }
    Q->EnableControls();
    // Type and caption are optional: when the reader did not set them, the screen keeps what it
    // had.
    if (r.TipoRetorno)
        F->TipoRetorno = *r.TipoRetorno;
    if (r.Label8)
        F->Label8->SetCaption(*r.Label8);
    Q->First();
    F->b_processa->SetEnabled(r.bProcessa);

    // Comes last on purpose: the rows are already visible when the error is raised. The warnings
    // are joined to its text because the box below is not reached.
    if (r.fim == ResultadoRetorno::Erro) {
        QString msg = r.mensagem;
        if (!r.avisos.isEmpty())
            msg += QStringLiteral("\n\n") + AvisosTexto(r.avisos, r.avisosOmitidos);
        throw data::Exception(msg);
    }
    if (!r.avisos.isEmpty())
        ui::MessageDlg(AvisosTexto(r.avisos, r.avisosOmitidos), ui::mtWarning, {ui::mbOK});
}

// Describes the grid as one line of text per row, in the grid's order. A grid that was never
// opened gives an empty list.
QStringList DescreveGrade(TF_Processar_Retorno *F) {
    QStringList linhas;
    data::TQuery *Q = F->Q_Retorno;
    if (!Q->Active())
        return linhas;
    // The loop moves the grid's current row, so the place is kept and restored after it.
    const data::TBookmark marca = Q->GetBookmark();
    for (Q->First(); !Q->Eof(); Q->Next()) {
        auto t = [&](const char *c) { return Q->FieldByName(c).AsString().trimmed(); };
        // A null amount is left blank, so it cannot be mistaken for a payment of 0.00.
        const QString valor = Q->FieldByName("VALOR_PAGAMENTO").IsNull()
                                  ? QString()
                                  : data::FormatFloat("##,###,##0.00", Q->FieldByName("VALOR_PAGAMENTO").AsFloat());
        const QString pago = Q->FieldByName("DATA_PAGAMENTO").IsNull()
                                 ? QString()
                                 : Q->FieldByName("DATA_PAGAMENTO").AsDateTime().date().toString("dd/MM/yyyy");
        // Only "T" is called a transfer; any other type reads as a title.
        const QString chave = (t("TIPO") == QLatin1String("T") ? QStringLiteral("transferência ")
                                                                 : QStringLiteral("título ")) + t("NUMERO_TITULO");
        // Negative widths pad on the right: the ID takes 3 places and the status 13, the length of
        // "(sem retorno)", so the columns line up. The last call fills %3 to %9 in one pass, so a
        // percent sign in a supplier's name is not taken for a placeholder.
        linhas << QStringLiteral("%1 | %2 | %3 %4 | %5 | %6 | %7 | pago em %8 | ocorrências %9")
                      .arg(t("ID"), -3)
                      .arg(t("SITUACAO").isEmpty() ? QStringLiteral("(sem retorno)") : t("SITUACAO"), -13)
                      .arg(t("TIPO"), t("NUMERO_PAGAMENTO"), chave, t("FORNECEDOR"), valor,
                           pago.isEmpty() ? QStringLiteral("-") : pago,
                           QStringList({t("IR1"), t("IR2"), t("IR3"), t("IR4"), t("IR5")}).join(' ').trimmed());
    }
    // The bookmark is tested first, as going back to an invalid one could fail after the text is
    // already complete.
    if (Q->BookmarkValid(marca))
        Q->GotoBookmark(marca);
    return linhas;
}

} // namespace retorno
