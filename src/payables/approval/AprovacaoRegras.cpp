/*
 * Opens the approval list, decides for a row which actions the user may take, and carries a chosen
 * action to the database. A row travels as a Linha: LeLinha copies it from the dataset, Habilita
 * turns it and the Perfil into permissions, and MotivoIgnorar turns those into a reason for
 * skipping. Percorre ties this together, asking for the reason first and only then calling
 * Redireciona or ExecutaProcedimento. Nothing is kept between calls; what the functions share is
 * the database connection and its transaction, so who began a transaction decides who ends it.
 */
#include "payables/approval/AprovacaoRegras.h"

#include "frame/U_Rotinas_Banco.h"
#include "payables/approval/AprovacaoLista.h"
#include "platform/data/Data.h"

#include <memory>

namespace aprovacao {
namespace {

// Trimming lets the rules compare situations and kinds with plain ==: " V " becomes "V", and null
// becomes the empty string.
QString Texto(const QVariant &v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}
// Null becomes 0, which Habilita reads as "no invoice" or "nothing delivered". The value passes
// through a double, so whole numbers are exact up to 2^53.
qint64 Numero(const QVariant &v) {
    return v.isNull() ? 0 : qint64(v.toDouble());
}

// Blanks at the ends and letter case do not count (" ana" equals "ANA"). Two empty names are also
// equal.
bool Igual(const QString &a, const QString &b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

std::unique_ptr<data::TQuery> Consulta(const QString &sql) {
    auto q = std::make_unique<data::TQuery>();
    q->SetSQLText(sql);
    return q;
}

// Each row's change is committed on its own, as the package blocks do.
void ConfirmaLinha(data::TQuery &q) {
    // Without an open transaction there is nothing left to commit. One that the caller had already
    // opened is ended here too.
    if (data::TDatabase *db = q.Database(); db && db->InTransaction()) db->Commit();
}

// This array, kTabela and kSufixo run in parallel, in the order T, M, I, O that IndiceTipo gives;
// a new kind needs an entry in each at the same position. The key column also serves as the
// parameter name in ExecutaProcedimento.
const char *const kColunaChave[] = {"SEQUENCIAL_TITULO_PAGAR", "SEQUENCIAL_MOVIMENTO_BANCARIO",
                                    "SEQUENCIAL_INSTRUCAO_RECEBER", "ID_HISTORICO_OCORRENCIA"};
const char *const kTabela[] = {"VORNA_FIN.TITULO_PAGAR", "VORNA_FIN.MOVIMENTO_BANCARIO",
                               "VORNA_FIN.INSTRUCAO_TITULO", "VORNA_FIN.HISTORICO_OCORRENCIA"};
const char *const kSufixo[] = {"", "_MOVIMENTO", "_INSTRUCAO", "_OCORRENCIA"};

// The match is exact and case-sensitive: "I" gives 2, hence INSTRUCAO_TITULO and "_INSTRUCAO".
// Throwing on anything else keeps a negative index away from the arrays.
int IndiceTipo(const QString &tipo) {
    static const QStringList tipos{"T", "M", "I", "O"};
    const int i = tipos.indexOf(tipo);
    if (i < 0) throw data::Exception("Tipo de item inválido: " + tipo);
    return i;
}

} // namespace

// The situation's items are counted first (each kind up to one past the
// limit, from the index of the situation): a count the server makes exactly,
// whatever its statistics say.
Forma FormaDaLista(const data::TQuery &q, Situacao s, qint64 porChaveAte) {
    data::TDatabase *db = q.Database();
    if (!db || !db->Connected()) return Forma::Agrupada;
    data::TQuery contagem;
    contagem.DatabaseName = q.DatabaseName;
    contagem.SetSQLText(TextoItensNaSituacao(s));
    // One past the limit is enough to decide: with porChaveAte 500 the parameter is 501, a count
    // of 500 still reads by key and 501 reads grouped.
    contagem.ParamByName("LIMITE").SetValue(QVariant::fromValue(porChaveAte + 1));
    contagem.Open();
    return contagem.FieldByName("ITENS").AsLargeInt() <= porChaveAte ? Forma::PorChave : Forma::Agrupada;
}

void AbreLista(data::TQuery &q, Situacao s, double empresa, double fornecedor, const QDate &inicio,
               const QDate &fim, qint64 porChaveAte) {
    q.Close();
    q.SetSQLText(TextoLista(s, FormaDaLista(q, s, porChaveAte)));
    // The region is switched before any value is bound, because the text decides which parameters
    // the statement has. FORNECEDOR is therefore looked up with FindParam and a null test, while
    // EMPRESA is taken for granted.
    AtivaTrechoSQL(&q, {"CRITERIO-E"}, fornecedor != 0);
    if (auto *p = q.Params().FindParam("FORNECEDOR")) p->SetAsFloat(fornecedor);
    q.ParamByName("EMPRESA").SetAsFloat(empresa);
    if (s == Situacao::Aprovados) {
        q.ParamByName("DATAINIC").SetAsDate(inicio);
        q.ParamByName("DATAFINA").SetAsDate(fim);
    } else if (s == Situacao::NaoAprovados) {
        // The rejected list names the period too, but reads it as null. The date type is set after
        // clearing so that the null still reaches the server as a date.
        for (const char *n : {"DATAINIC", "DATAFINA"}) {
            q.ParamByName(n).Clear();
            q.ParamByName(n).DataType = data::TFieldType::ftDate;
        }
    }
    // The desk's footer counts and sums every row as the list shows, so the
    // whole list is read as it opens: in one statement, which the server may
    // read with parallel workers, where a held cursor is read by one process
    // and copied once more at the end of the transaction.
    q.FetchBlock = 0;
    // The list is one statement of a dozen blocks and about a thousand
    // expressions over every item of the situation. The server compiles such
    // a statement when its estimated cost is high (JIT), and over a large
    // list the compiling alone takes longer than the reading: the list is
    // read with JIT off, for its own transaction only; inside the caller's
    // transaction the setting goes back as it was.
    data::TDatabase *db = q.Database();
    if (!db || !db->Connected()) {
        q.Open();
        return;
    }
    // Decides who ends the transaction: one begun here is committed or rolled back here, while the
    // caller's stays open on both paths.
    const bool propria = !db->InTransaction();
    QVariant antes;
    if (propria) {
        db->StartTransaction();
        // SET LOCAL lasts until the transaction ends, so the commit or rollback below also
        // restores the setting.
        db->Execute(QStringLiteral("SET LOCAL jit = off"));
    } else {
        // The old value must be read before it is overwritten. The last argument of set_config
        // (true) limits the change to the transaction, but the caller's goes on after this
        // function, hence the explicit restore.
        antes = db->ExecuteScalar(QStringLiteral("SELECT current_setting('jit')"));
        db->Execute(QStringLiteral("SELECT set_config('jit', 'off', true)"));
    }
    try {
        q.Open();
    } catch (...) {
        // After a failed statement PostgreSQL refuses further commands until a rollback, so
        // restoring inside the caller's transaction may fail as well. It is only attempted, and
        // the error from Open is the one rethrown.
        if (propria)
            db->Rollback();
        else
            db->TryExecute(QStringLiteral("SELECT set_config('jit', $1, true)"), {antes});
        throw;
    }
    // The rows were read in full by Open, so ending the transaction does not cut the list short.
    if (propria)
        db->Commit();
    else
        db->Execute(QStringLiteral("SELECT set_config('jit', $1, true)"), {antes});
}

// Without a row the defaults stay (pagamento 0, empty modo), and with those Habilita grants no
// endorsement, approval, rejection or redirect.
Perfil LePerfil() {
    auto q = Consulta(TextoPermissao());
    q->Open();
    Perfil p;
    if (!q->IsEmpty()) {
        p.existe = true;
        p.pagamento = q->FieldByName("APROVACAO_PAGAMENTO").AsInteger();
        p.modo = q->FieldByName("APROVACAO_MODO").AsString().trimmed();
    }
    return p;
}

Linha LeLinha(const data::TDataSet &lista, int row) {
    auto v = [&](const char *nome) {
        // A column the list does not have reads as null, and so ends up as an empty text or 0 in
        // the Linha.
        data::TField *f = lista.FindField(nome);
        return f ? f->ValueAt(row) : QVariant();
    };
    Linha l;
    l.tipo = Texto(v("TIPO"));
    l.chave = Numero(v("CHAVE"));
    l.empresa = Numero(v("CODIGO_EMPRESA"));
    l.criacao = Texto(v("CRIACAO"));
    l.usuarioVisto = Texto(v("USUARIO_VISTO"));
    l.situacao = Texto(v("SITUACAO_APROVACAO"));
    l.redirecionado = Texto(v("USUARIO_REDIRECIONAMENTO"));
    l.notaEntrada = Numero(v("SEQUENCIAL_NOTA_ENTRADA"));
    l.tituloConvertido = int(Numero(v("TITULO_CONVERTIDO")));
    l.ordemEntregue = Numero(v("ORDEM_ENTREGUE"));
    return l;
}

Linha LeLinha(const data::TDataSet &lista) {
    // RecNo counts from 1 and the rows from 0: record 1 is row 0.
    return LeLinha(lista, lista.RecNo() - 1);
}

// Endorsing depends on mode and situation together: mode "V" endorses only at "N", while mode "A"
// endorses at any situation other than A, R and V. Nobody endorses an item they created.
Habilitacao Habilita(const Linha *l, const Perfil &p, const QString &usuario, int habilitaNaoAprovar) {
    Habilitacao h;
    if (!l) return h;
    const QString &s = l->situacao, &k = l->tipo;
    h.comLinhas = true;
    // Endorsing needs a profile that takes part in payment approval, also
    // for an approver.
    h.vistar = !Igual(l->criacao, usuario) && p.pagamento == 1 &&
               ((s == "N" && p.modo == "V") || (p.modo == "A" && s != "A" && s != "R" && s != "V"));
    // An item normally needs an endorsement by someone else ("V") or a rejection ("R") before it
    // can be approved. Instructions may skip that step: at "N", kind "I" can be approved and kind
    // "T" cannot.
    h.aprovar =
        p.Aprovador() && !Igual(l->usuarioVisto, usuario) && (s == "V" || s == "R" || (s == "N" && k == "I"));
    h.nota = l->notaEntrada != 0 || l->tituloConvertido == 1;
    h.ordemCompra = l->ordemEntregue > 0;
    const bool modoConhecido = p.modo == "N" || p.modo == "V" || p.modo == "A";
    // The statement has the last word: mode "A" on a situation other than N or V passes the first
    // tests, but gets an empty text and so no redirect.
    h.redirecionar = modoConhecido && s != "A" && s != "R" && !(p.modo == "N" && s != "N") &&
                     !TextoRedirecionamento(p.modo, s).isEmpty();
    // This undoes an approval already given, so it applies only at "A", where h.aprovar is false;
    // the button below covers items still open to approval.
    h.naoAprovarMenu = s == "A" && p.modo == "A";
    h.naoAprovar = habilitaNaoAprovar == 1 && h.aprovar;
    h.ocorrencias = k == "O";
    h.movimento = k == "M";
    h.tituloReceber = s != "A" && k == "I";
    h.mostraRedirecionado = !l->redirecionado.isEmpty();
    // An unknown kind, like an empty list, keeps the default caption and an empty hint.
    if (k == "T") {
        h.captionDetalhes = "Detalhes Título Pagar";
        h.hintDetalhes = "Detalhes do Título Pagar";
    } else if (k == "I") {
        h.captionDetalhes = "Detalhes Instrução";
        h.hintDetalhes = "Detalhes da Instrução";
    } else if (k == "M") {
        h.captionDetalhes = "Detalhes Movimento";
        h.hintDetalhes = "Detalhes do Movimento";
    } else if (k == "O") {
        h.captionDetalhes = "Detalhes Ocorrência";
        h.hintDetalhes = "Detalhes da Ocorrência";
    }
    return h;
}

Cor CorCelula(const QString &situacaoFechamento, bool selecionada, const QString &campo) {
    Cor c;
    // Selection wins over everything else. Otherwise the two marks add up: a closed period changes
    // only the text and the column only the background, so VALOR in a closed period is red on its
    // tint.
    if (selecionada) {
        c.texto = ui::clWhite;
        c.fundo = 0x006A240A;
        return c;
    }
    if (situacaoFechamento.trimmed() == "S") c.texto = ui::clRed;
    if (campo.compare("VALOR", Qt::CaseInsensitive) == 0)
        c.fundo = 0x0088F6FF;
    else if (campo.compare("USUARIO_VISTO", Qt::CaseInsensitive) == 0)
        c.fundo = 0x00CCCCFF;
    else if (campo.compare("USUARIO_APROVACAO", Qt::CaseInsensitive) == 0)
        c.fundo = 0x00FBECCC;
    return c;
}

QString TextoRedirecionamento(const QString &modo, const QString &situacao) {
    // The quoted alias "Username" is part of the contract: DestinoPermitido wraps this statement
    // and filters on that name.
    const QString base = "SELECT NOME AS \"Nome\", USERNAME AS \"Username\" FROM VORNA_RH.FUNCIONARIO WHERE ";
    const QString outro = " AND USERNAME <> UPPER(SESSION_USER::TEXT)";
    if ((modo == "N" || modo == "V") && situacao == "N")
        return base + "APROVACAO_PAGAMENTO = 1 AND APROVACAO_MODO IN ('V', 'A')" + outro;
    if ((modo == "V" || modo == "A") && situacao == "V")
        return base + "APROVACAO_PAGAMENTO = 1 AND APROVACAO_MODO = 'A'" + outro;
    // The user's own name is excluded only on the mode "A" side of the OR, because a user in mode
    // "A" cannot match the "V" side. The outer parentheses keep the OR together.
    if (modo == "A" && situacao == "N")
        return base + "((APROVACAO_PAGAMENTO = 1 AND APROVACAO_MODO = 'V') OR (APROVACAO_MODO = 'A'" + outro +
               "))";
    return {};
}

bool DestinoPermitido(const QString &modo, const QString &situacao, const QString &destino) {
    const QString lista = TextoRedirecionamento(modo, situacao);
    if (lista.isEmpty() || destino.trimmed().isEmpty()) return false;
    // Counting over the very statement that offers the users keeps the check and the offered list
    // from drifting apart. A blank destination was refused above without a query.
    auto q = Consulta("SELECT COUNT(*) AS N FROM (" + lista + ") X WHERE X.\"Username\" = :DESTINO");
    q->ParamByName("DESTINO").SetAsString(destino.trimmed().toUpper());
    q->Open();
    return q->FieldByName("N").AsInteger() > 0;
}

QString NomeItem(const Linha &l) {
    static const char *const nomes[] = {"Título", "Movimento", "Instrução", "Ocorrência"};
    // Unlike IndiceTipo, an unknown kind is no error here: its own letter is shown, as in "X 15".
    const int i = QStringList{"T", "M", "I", "O"}.indexOf(l.tipo);
    return (i < 0 ? l.tipo : QString::fromUtf8(nomes[i])) + " " + QString::number(l.chave);
}

QString MotivoIgnorar(Acao acao, const Linha &l, const Perfil &perfil, const QString &usuario,
                      const QString &destino) {
    const Habilitacao h = Habilita(&l, perfil, usuario, 1);
    switch (acao) {
    case Acao::Vistar:
        // The specific reason comes first, since h.vistar is false for the creator as well and
        // would give only the general message.
        if (Igual(l.criacao, usuario)) return "criado pelo próprio usuário";
        if (!h.vistar) return "visto não permitido nesta situação ou perfil";
        return {};
    case Acao::Aprovar:
        // Habilita does not look at the creator when it judges approval, so this test is what
        // keeps a user's own items out of an approving walk.
        if (Igual(l.criacao, usuario)) return "criado pelo próprio usuário";
        if (Igual(l.usuarioVisto, usuario)) return "vistado pelo próprio usuário";
        if (!h.aprovar) return "aprovação não permitida nesta situação ou perfil";
        return {};
    case Acao::NaoAprovar:
        // The button (as approving) and the menu's undo of an approval.
        if (!h.aprovar && !h.naoAprovarMenu) return "não aprovação não permitida nesta situação ou perfil";
        return {};
    case Acao::Redirecionar:
        if (!h.redirecionar) return "redirecionamento não permitido nesta situação ou perfil";
        // Asked last because it goes to the database; rows that fail the in-memory rules never get
        // that far.
        if (!DestinoPermitido(perfil.modo, l.situacao, destino))
            return "usuário " + destino.trimmed().toUpper() + " não pode receber este item";
        return {};
    }
    return {};
}

// Builds the call from action and kind: Aprovar on "M" gives
// APROVAR_MOVIMENTO(:SEQUENCIAL_MOVIMENTO_BANCARIO,1). Redirecting has no routine here and goes
// through Redireciona.
void ExecutaProcedimento(Acao acao, const QString &tipo, qint64 chave) {
    const int i = IndiceTipo(tipo);
    QString rotina;
    switch (acao) {
    case Acao::Vistar:
        rotina = "VISTAR%1(:%2)";
        break;
    case Acao::Aprovar:
        rotina = "APROVAR%1(:%2,1)";
        break;
    case Acao::NaoAprovar:
        rotina = "NAO_APROVAR%1(:%2)";
        break;
    case Acao::Redirecionar:
        throw data::Exception("Redirecionamento não é uma rotina do pacote.");
    }
    auto q = Consulta(" SELECT /*PRG# 3454*/ PKG_TITULO_PAGAR_APROVACAO." +
                      rotina.arg(QLatin1String(kSufixo[i]), QLatin1String(kColunaChave[i])));
    q->ParamByName(kColunaChave[i]).SetAsFloat(double(chave));
    // Opening the SELECT is what runs the routine; its result is not read. The query is closed
    // before the commit.
    q->Open();
    q->Close();
    ConfirmaLinha(*q);
}

void Redireciona(const Linha &l, const Perfil &perfil, const QString &usuario, const QString &destino) {
    const int i = IndiceTipo(l.tipo);
    auto trava =
        Consulta(QStringLiteral("SELECT /*PRG# 3454*/ COALESCE(SITUACAO_APROVACAO, 'N') AS SITUACAO\n"
                                "  FROM %1 WHERE %2 = :CHAVE FOR UPDATE")
                     .arg(QLatin1String(kTabela[i]), QLatin1String(kColunaChave[i])));
    trava->ParamByName("CHAVE").SetAsFloat(double(l.chave));
    data::TDatabase *db = trava->Database();
    // The row lock lasts only as long as its transaction, so one must span the SELECT and the
    // UPDATE. Without it the situation could change between the check and the write.
    const bool propria = db && !db->InTransaction();
    if (propria) db->StartTransaction();
    try {
        trava->Open();
        if (trava->IsEmpty())
            throw data::EDatabaseError(
                QStringLiteral("Item %1 %2 não encontrado para aprovação.").arg(l.tipo).arg(l.chave));
        // Only the situation is refreshed; creator, endorser and the rest stay as the list showed
        // them. If the list said "N" and the row now says "A", MotivoIgnorar returns a reason and
        // nothing is written.
        Linha atual = l;
        atual.situacao = trava->Fields(0)->AsString().trimmed();
        trava->Close();
        const QString motivo = MotivoIgnorar(Acao::Redirecionar, atual, perfil, usuario, destino);
        // Thrown as a database error so that Percorre records it as Recusado and stops, just as
        // for a refusal by the server.
        if (!motivo.isEmpty()) throw data::EDatabaseError(motivo);
        auto q = Consulta(QStringLiteral("UPDATE /*PRG# 3454*/ %1 SET USUARIO_REDIRECIONAMENTO = :USUARIO,\n"
                                         "       DATA_REDIRECIONAMENTO = VORNA.DATA_SERVIDOR()\n"
                                         " WHERE %2 = :CHAVE")
                              .arg(QLatin1String(kTabela[i]), QLatin1String(kColunaChave[i])));
        q->ParamByName("USUARIO").SetAsString(destino.trimmed().toUpper());
        q->ParamByName("CHAVE").SetAsFloat(double(l.chave));
        q->ExecSQL();
        ConfirmaLinha(*q);
    } catch (...) {
        // The transaction may already be over when the error arrives, for instance from the
        // commit, hence the second test. A caller's transaction is left for the caller to end.
        if (propria && db->InTransaction()) db->Rollback();
        throw;
    }
}

std::vector<Passo> Percorre(Acao acao, const std::vector<Linha> &linhas, const Perfil &perfil,
                            const QString &usuario, const QString &destino,
                            const std::function<void(const Passo &)> &aviso) {
    std::vector<Passo> passos;
    for (const Linha &l : linhas) {
        Passo p;
        p.linha = l;
        // Judged on the row as it was read; a reason here means no change is attempted for it, and
        // the walk goes on.
        p.motivo = MotivoIgnorar(acao, l, perfil, usuario, destino);
        if (!p.motivo.isEmpty()) {
            p.resultado = Resultado::Ignorado;
        } else {
            try {
                if (acao == Acao::Redirecionar)
                    Redireciona(l, perfil, usuario, destino);
                else
                    ExecutaProcedimento(acao, l.tipo, l.chave);
            } catch (const data::EDatabaseError &e) {
                p.resultado = Resultado::Recusado;
                p.motivo = e.Message();
            }
        }
        // The step is recorded and announced before the walk can stop, so a refused row is the
        // last in the result. With five rows, the second skipped and the third refused, three
        // steps come back and the last two rows are absent.
        passos.push_back(p);
        // The reference points into the vector and holds only until the next row is added; a
        // listener that needs the step later must copy it.
        if (aviso) aviso(passos.back());
        if (p.resultado == Resultado::Recusado) break;
    }
    return passos;
}

} // namespace aprovacao
