/*
 * Works out, for a chosen payment mode, what a payables entry form should hold and show: field
 * values, sheets, enabled controls, captions, warnings and names of actions to run.
 * EscolheFormaLancamento starts from a tab and item position and hands a shared Escritor to one
 * routine per tab; FormaLancamentoBancoDados starts from the bank number and the mode stored in
 * the line and fills an M. In both, later writes replace earlier ones, a field already written
 * hides the value in the line, and the collected values are dropped when the state is Navegacao.
 * The rest supplies constant GPS code and branch lists and turns them into SELECT text.
 */
#include "payables/modality/FormasBanco.h"

namespace modalidade {

// The comparison is exact after trimming, so " J " gives "J", while "j", an empty text or a null
// all fall back to "F". The result is therefore one of two values whatever the line holds.
QVariant PessoaNaAbertura(const QVariant &atual) {
    const QString t = atual.toString().trimmed();
    return t == QLatin1String("J") || t == QLatin1String("F") ? QVariant(t) : QVariant(QStringLiteral("F"));
}

namespace {

// The match is exact and case sensitive, and c is not trimmed here, so callers must pass a code
// that is already clean. An empty code matches none of the lists used in these routines.
bool Em(const QString &c, std::initializer_list<const char *> cs) {
    for (const char *x : cs)
        if (c == QLatin1String(x)) return true;
    return false;
}
// Zero is not empty: a numeric 0 becomes the text "0" and returns false. Code that wants to treat
// a zero bank as absent has to test for that separately, as M::abertura does.
bool Vazio(const QVariant &v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

const QStringList kContaFavorecido = {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                      "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};

// Both members are references, so an Escritor must not outlive the Escolha and the EntradaForma it
// was built on. Every write goes straight into the caller's Escolha.
struct Escritor {
    Escolha &r;
    const EntradaForma &e;
    bool insercao() const { return e.estado == Estado::Insercao; }
    void set(const char *campo, const QVariant &v) { r.valores[QString::fromLatin1(campo)] = v; }
    // Clearing stores a null under the key instead of removing it. That difference matters: campo
    // finds the key and reports the field as empty, where a missing key would bring back the value
    // of the line.
    void limpa(std::initializer_list<const char *> campos) {
        for (const char *c : campos) r.valores[QString::fromLatin1(c)] = QVariant();
    }
    void limpa(const QStringList &campos) {
        for (const QString &c : campos) r.valores[c] = QVariant();
    }
    void semContribuinte() { limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}); }
    void semINSS() { limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"}); }
    // Reads the field as it stands at this point of the routine: a value written or cleared
    // earlier in the same call wins, and the line is the fallback. The test is contains and not
    // validity, so a cleared field stays cleared.
    QVariant campo(const char *n) const {
        const QString k = QString::fromLatin1(n);
        return r.valores.contains(k) ? r.valores.value(k) : e.linha.value(k);
    }
    void semBancoEConta() {
        limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO"});
        limpa(kContaFavorecido);
    }
    // Fills the key and its kind from the supplier independently and only where each is blank, so
    // a key already typed in the line is kept. Call it before any step that clears these two
    // fields, or that step's nulls would be filled again.
    void chavesDoFornecedor(const ContextoEscolha &ctx) {
        if (Vazio(campo("CHAVE_PIX"))) set("CHAVE_PIX", ctx.chavePixFornecedor);
        if (Vazio(campo("TIPO_CHAVE"))) set("TIPO_CHAVE", ctx.tipoChaveFornecedor);
    }
};

// Runs in three layers whose order matters: defaults of a new line, then the rules of the code,
// then the payee rule by position. For example, a new line with code "01" first gets
// TIPO_CONTRIBUINTE 2, and semContribuinte then turns it back to null. p is the item's position in
// the tab, not its code.
void Real(Escritor &w, int p) {
    w.semINSS();
    if (w.insercao()) {
        w.set("TIPO_PESSOA_FAVORECIDO", PessoaNaAbertura(w.campo("TIPO_PESSOA_FAVORECIDO")));
        w.set("TIPO_CONTRIBUINTE", 2);
        w.set("FINALIDADE_DOC", "20");
    }
    const QString c = w.r.codigo;
    if (c == "01") { w.set("CODIGO_BANCO_FORNECEDOR", 356); w.semContribuinte(); }
    else if (c == "02") { w.limpa({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"}); w.semContribuinte(); }
    else if (c == "03") w.semContribuinte();
    else if (c == "10") {
        w.set("CODIGO_BANCO_FORNECEDOR", 356);
        w.limpa({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
        w.semContribuinte();
    } else if (c == "11") {
        // Replaces the "20" set by the opening defaults. A PAGAMENTO_FGTS of 1 gives "22"; 0, null
        // or text that is not a number reads as something other than 1 and gives "98".
        if (w.insercao()) w.set("FINALIDADE_DOC", w.campo("PAGAMENTO_FGTS").toInt() == 1 ? "22" : "98");
    } else if (Em(c, {"16", "17", "22", "23", "24", "25"})) {
        // These codes touch the purpose on a new line only, so an edited line keeps its own. Codes
        // "26", "27", "30" and "31" further down write theirs while editing too.
        if (w.insercao()) w.set("FINALIDADE_DOC", "22");
    } else if (c == "18") {
        if (w.insercao()) {
            w.set("FINALIDADE_DOC", "22");
            w.set("CODIGO_RECEITA_TRIBUTO", "6106");
            w.set("VALOR_RECEITA_BRUTA_ACUMULADA", 0);
        }
    } else if (c == "26") w.set("FINALIDADE_DOC", "22");
    else if (c == "27") { w.set("FINALIDADE_DOC", "22"); w.set("NUMERO_PARCELA_NOTIFICACAO", "5"); }
    else if (c == "30") w.set("FINALIDADE_DOC", "98");
    else if (c == "31") { w.set("FINALIDADE_DOC", "98"); w.semContribuinte(); }
    else if (Em(c, {"41", "43"})) w.semContribuinte();
    // Positions 0 to 4 and 15 to 18 keep the payee's name and person type; any other position
    // loses both. It has to stay last, because on a new line at position 5 the opening has just
    // written "F" or "J", and this is what removes it again.
    if (!((p >= 0 && p <= 4) || (p >= 15 && p <= 18))) w.limpa({"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"});
}

// The opening defaults come first so that a code can replace them. Code "03" clears the purpose
// and fixes the bank at 409 in editing as well as insertion, while "01", "02" and "04" write their
// purpose on a new line only.
void Unibanco(Escritor &w) {
    w.semINSS();
    if (w.insercao()) {
        w.set("TIPO_PESSOA_FAVORECIDO", PessoaNaAbertura(w.campo("TIPO_PESSOA_FAVORECIDO")));
        w.set("CODIGO_COMPENSACAO", "5");
    }
    const QString c = w.r.codigo;
    if (c == "01") { w.semContribuinte(); if (w.insercao()) w.set("FINALIDADE_DOC", "2"); }
    else if (c == "02") {
        w.semContribuinte();
        if (w.insercao()) { w.set("FINALIDADE_DOC", "2"); w.set("CODIGO_COMPENSACAO", "5"); }
        w.set("CODIGO_BANCO_FORNECEDOR", 409);
    } else if (c == "03") { w.semContribuinte(); w.limpa({"FINALIDADE_DOC"}); w.set("CODIGO_BANCO_FORNECEDOR", 409); }
    else if (c == "04") { w.semContribuinte(); w.set("CODIGO_BANCO_FORNECEDOR", 409); if (w.insercao()) w.set("FINALIDADE_DOC", "7"); }
    else if (c == "30") w.semContribuinte();
    else if (c == "31") { w.semContribuinte(); w.set("FINALIDADE_DOC", "9"); }
    else if (Em(c, {"05", "06", "07"})) {
        // The contributor type is written as text here, whereas the other banks' openings write
        // the number 2; read back through toString both forms compare alike.
        w.set("TIPO_CONTRIBUINTE", "1");
        w.set("FINALIDADE_DOC", "6");
        if (c == "05" && w.insercao()) w.set("CODIGO_RECEITA_TRIBUTO", "6106");
    }
}

void Citibank(Escritor &w) {
    w.semINSS();
    w.limpa({"FINALIDADE_DOC", "CODIGO_COMPENSACAO"});
    if (w.insercao()) w.set("TIPO_PESSOA_FAVORECIDO", PessoaNaAbertura(w.campo("TIPO_PESSOA_FAVORECIDO")));
    // The branch is kept for "073" and also when the position gave no code at all, so an
    // unresolved choice does not wipe what the line holds.
    if (!w.r.codigo.isEmpty() && w.r.codigo != "073") w.limpa({"CODIGO_FILIAL"});
}

// The Pix codes split the work: "45" pays to a key, so it takes the supplier's key where the line
// has none and clears the QR code, while "47" pays to a QR code and clears key and kind. Both drop
// bank and account.
void Itau(Escritor &w, const ContextoEscolha &ctx) {
    if (w.insercao()) {
        w.set("TIPO_PESSOA_FAVORECIDO", PessoaNaAbertura(w.campo("TIPO_PESSOA_FAVORECIDO")));
        w.set("TIPO_CONTRIBUINTE", 2);
        w.set("FINALIDADE_DOC", "20");
    }
    const QString c = w.r.codigo;
    if (Em(c, {"02", "10"})) w.limpa(kContaFavorecido);
    else if (c == "45" || c == "47") {
        if (c == "45") w.chavesDoFornecedor(ctx);
        // The entry joins page control and sheet in one text, "control=sheet". The data-driven
        // routines below use a map from control to sheet instead, so the two results are not read
        // the same way.
        w.r.folhaAtiva << QStringLiteral("pgFormaLancItau=tbPIX");
        w.semBancoEConta();
        if (c == "45") w.limpa({"PIX_QRCODE"});
        else w.limpa({"TIPO_CHAVE", "CHAVE_PIX"});
        w.set("FINALIDADE_DOC", "20");   // "Fornecedores"
    }
    // The INSS parameter survives for code "16" alone; an empty code clears it as well.
    if (c != "16") w.semINSS();
    w.r.visivel[QStringLiteral("aba:TabCreditoCCItau")] = false;
}

// Bank rules run before the code rules because code "01" checks the bank that the first step may
// just have written. Warnings are appended to the result and do not stop the routine.
void Santander(Escritor &w, int p, const ContextoEscolha &ctx) {
    w.semINSS();
    // The supplier's default bank replaces the one in the line only while inserting or editing,
    // for company bank 33, away from position 0, and when there is a default to offer. Otherwise
    // the bank of the line is what later steps see.
    if (w.e.estado != Estado::Navegacao && w.e.banco == 33 && p != 0 && !Vazio(ctx.bancoPadraoFornecedor)) {
        w.set("CODIGO_BANCO_FORNECEDOR", ctx.bancoPadraoFornecedor);
        w.set("BANCO_CREDITO", ctx.nomeBancoPadrao);
    }
    if (w.insercao()) w.set("FINALIDADE_DOC", "20");
    const QString c = w.r.codigo;
    const bool enviavel = Em(c, {"01", "03", "05", "10", "20"});
    if (c == "01") {
        w.set("CODIGO_COMPENSACAO", "000");
        // campo is used so that the default bank written above counts. With a default of 341 and
        // code "01", the field reads "341", the warning is added and the bank is forced to 33;
        // with 33 neither happens.
        if (w.campo("CODIGO_BANCO_FORNECEDOR").toString().trimmed() != QLatin1String("33")) {
            w.r.avisos.append({QStringLiteral(".:: Somente Transferência Bancária ::."),
                               QStringLiteral("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco "
                                              "Santander para efetuar o pagamento!!")});
            w.set("CODIGO_BANCO_FORNECEDOR", 33);
        }
    } else if (c == "03") w.set("CODIGO_COMPENSACAO", "700");
    else if (c == "10") w.limpa(kContaFavorecido);
    // An empty code is outside the sendable list too, so it also triggers this warning when the
    // title carries a note. A note made of blanks counts as none.
    if (!enviavel && !ctx.observacaoPagfor.trimmed().isEmpty())
        w.r.avisos.append({QString(), QStringLiteral("Atenção! O Título possui observação Pagamento Eletrônico e a "
                                                     "Modalidade selecionada não permite o envio.\r\nPor Favor verificar.")});
}

// Follows the same Pix split as Itau: "47" clears key and kind, "45" takes them from the supplier
// if blank and clears the QR code. The purpose of a new line is "01" here, and the Pix codes leave
// it as it is.
void BradescoCNAB240(Escritor &w, const ContextoEscolha &ctx) {
    if (w.insercao()) {
        w.set("TIPO_PESSOA_FAVORECIDO", PessoaNaAbertura(w.campo("TIPO_PESSOA_FAVORECIDO")));
        w.set("TIPO_CONTRIBUINTE", 2);
        w.set("FINALIDADE_DOC", "01");
    }
    const QString c = w.r.codigo;
    if (c == "02") w.limpa(kContaFavorecido);
    else if (c == "47") {
        w.r.folhaAtiva << QStringLiteral("pgFormaLancBradesco=TabPix");
        w.semBancoEConta();
        w.limpa({"TIPO_CHAVE", "CHAVE_PIX"});
    } else if (c == "45") {
        w.chavesDoFornecedor(ctx);
        w.r.folhaAtiva << QStringLiteral("pgFormaLancBradesco=TabPix");
        w.semBancoEConta();
        w.limpa({"PIX_QRCODE"});
    }
    if (c != "16") w.semINSS();
}

} // namespace

// The code is resolved before the Escritor is handed on, because each bank routine branches on
// r.codigo. A tab without a routine returns the code and nothing else.
Escolha EscolheFormaLancamento(Aba aba, int posicao, const EntradaForma &e, const ContextoEscolha &ctx) {
    Escolha r;
    r.codigo = CodigoDoItem(aba, posicao);
    Escritor w{r, e};
    switch (aba) {
    case Aba::Real: Real(w, posicao); break;
    case Aba::Unibanco: Unibanco(w); break;
    case Aba::Citibank: Citibank(w); break;
    case Aba::Itau: Itau(w, ctx); break;
    case Aba::Santander: Santander(w, posicao, ctx); break;
    case Aba::BradescoCNAB240: BradescoCNAB240(w, ctx); break;
    default: break;
    }
    // The routines may write freely and need no guard for browsing, since the field values are
    // discarded here. Sheets, visibility and warnings stay in the result, so merely browsing can
    // still return a warning.
    if (e.estado == Estado::Navegacao) r.valores.clear();
    return r;
}

// ---------------------------------------------------------------- data-driven banks

namespace {

// Names a page control and its sheets. A sheet that is left out of folhas is not hidden by
// M::esconde and would stay as it was when the mode changes.
struct Banco {
    const char *pc;
    QStringList folhas;
};

const QStringList kSlip = {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                           "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                           "DATA_PAGAMENTO_BOLETO"};
const QStringList kFgts = {"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL"};
// TIPO_CONTRIBUINTE is in this list, so clearing kTributo after M::abertura undoes the 2 that the
// opening wrote. Transfer and slip modes end with it null; the tax modes do not clear this list
// and keep the 2.
const QStringList kTributo = {"CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO", "TIPO_CONTRIBUINTE",
                              "ID_CONTRIBUINTE",        "NOME_CONTRIBUINTE",         "EXERCICIO",
                              "VALOR_OUTRAS_ENTIDADES"};
const QStringList kINSS = {"CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"};
const QStringList kTransfer = {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "INDICATIVO_FORMA_PAGAMENTO"};
const QStringList kBancoConta = {"CODIGO_BANCO_FORNECEDOR",   "BANCO_CREDITO",           "CODIGO_AGENCIA_FORNECEDOR",
                                 "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};

// Collects the arrangement by value and reads the line by reference, so the EntradaForma must live
// as long as the M. As with Escritor, a null written by limpa hides the value of the line from
// campo.
struct M {
    Arranjo a;
    const EntradaForma &e;
    bool insercao() const { return e.estado == Estado::Insercao; }
    bool editando() const { return e.estado != Estado::Navegacao; }
    void vis(const QStringList &n, bool v) { for (const QString &x : n) a.visivel[x] = v; }
    void hab(const QStringList &n, bool v) { for (const QString &x : n) a.habilitado[x] = v; }
    void limpa(const QStringList &c) { for (const QString &x : c) a.valores[x] = QVariant(); }
    void set(const QString &c, const QVariant &v) { a.valores[c] = v; }
    QVariant campo(const QString &n) const { return a.valores.contains(n) ? a.valores.value(n) : e.linha.value(n); }
    // Hides the page control and its sheets, and mostra then turns one sheet back on. esconde has
    // to run first, as both write the same keys and the last write stays. A code that no branch
    // handles leaves the whole control hidden.
    void esconde(const Banco &b) {
        a.visivel[QString::fromLatin1(b.pc)] = false;
        for (const QString &f : b.folhas) a.visivel["aba:" + f] = false;
    }
    void mostra(const Banco &b, const QString &folha) {
        a.visivel[QString::fromLatin1(b.pc)] = true;
        a.folhaAtiva[QString::fromLatin1(b.pc)] = folha;
        a.visivel["aba:" + folha] = true;
    }
    qint64 bancoFornecedor() const { return campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).toLongLong(); }
    // Caption and length limit must change together. Codes "16" and "18" take a full date,
    // DDMMAAAA, so 8 characters; the others take MMAAAA, so 6.
    void exercicio(const QString &rotulo, const QString &edit, const QString &c) {
        const bool dia = c == QLatin1String("16") || c == QLatin1String("18");
        a.texto[rotulo] = dia ? QStringLiteral("Exercício (DDMMAAAA)") : QStringLiteral("Exercício (MMAAAA)");
        a.maxLength[edit] = dia ? 8 : 6;
    }
    // the opening of every defaults routine
    void abertura() {
        set(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), PessoaNaAbertura(campo(QStringLiteral("TIPO_PESSOA_FAVORECIDO"))));
        set(QStringLiteral("TIPO_CONTRIBUINTE"), 2);
        // A bank stored as 0 is turned into null so that later tests with Vazio see it as missing.
        // Text that is not a number also converts to 0 and is cleared, while a field that is
        // already blank is left alone.
        if (!Vazio(campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))) && bancoFornecedor() == 0)
            limpa({QStringLiteral("CODIGO_BANCO_FORNECEDOR")});
    }
};

QStringList Lista(std::initializer_list<const char *> l) {
    QStringList r;
    for (const char *x : l) r << QString::fromLatin1(x);
    return r;
}

// The first half arranges the sheets for any state; the second half, after the insertion test,
// writes the defaults of a new line. anterior carries the last code between calls: it is read to
// detect a change of family and updated on new lines only, so the caller must pass the same
// variable each time.
void Banrisul(M &m, const QString &c, QString &anterior, const ContextoEscolha &ctx) {
    const Banco b{"pgcBanrisulTipoDocumentos", Lista({"tabBanrisulContaCorrente", "tabBanrisulTT",
                                                       "tabBanrisulContasTributosComCodigoBarras", "tabBanrisulTributo"})};
    m.esconde(b);
    m.vis({"PnlBanrisulFavorecido"}, true);
    // a new line forgets its clearing and key kind, but for a PIX paid to the
    // payee's bank data (kind "05"), which keeps both the kind and those data
    const bool dadosBancarios = m.e.linha.value(QStringLiteral("TIPO_CHAVE")).toString() == QLatin1String("05");
    // This runs ahead of the code branches, which may then set a clearing code again. After it,
    // campo reports TIPO_CHAVE as blank unless the kind was "05".
    if (m.insercao()) m.limpa(dadosBancarios ? Lista({"CODIGO_COMPENSACAO"}) : Lista({"CODIGO_COMPENSACAO", "TIPO_CHAVE"}));
    const QStringList pix = Lista({"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"});
    const QStringList contas = Lista({"edtBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor",
                                      "edtBanrisulDigitoAgenciaFornecedor", "edtBanrisulContaCorrenteFornecedor",
                                      "edtBanrisulDigitoContaCorrenteFornecedor"});
    if (Em(c, {"01", "03", "05", "10", "41", "43", "45"})) {
        m.mostra(b, "tabBanrisulContaCorrente");
        m.hab(pix, false);
        m.a.habilitado["edt_Banrisul_chave_pix"] = false;
        m.hab(contas, true);
        m.hab({"btnBanrisulBancoFornecedor"}, true);
        // The lookup action is queued only for a bank above zero, so a blank or zero bank does not
        // cause one.
        if (m.bancoFornecedor() > 0) m.a.acoes << "edtBanrisulBancoFornecedorExit";
        m.a.habilitado["rgpBanrisulCamaraCompensacao"] = Em(c, {"01", "10"});
        if (m.editando()) {
            if (Em(c, {"03", "05"})) m.set("CODIGO_COMPENSACAO", "700");
            else if (Em(c, {"41", "43"})) m.set("CODIGO_COMPENSACAO", "018");
        }
        if (c == "45") {
            m.hab(pix, true);
            m.a.habilitado["edt_Banrisul_chave_pix"] = true;
            if (m.editando()) m.set("CODIGO_COMPENSACAO", "009");
        }
        m.a.acoes << "ckb_Banrisul_tipo_chave_pixClick";
    } else if (Em(c, {"20", "30", "31"})) {
        m.mostra(b, "tabBanrisulTT");
        m.a.acoes << "CarregaCamposBoleto";
        if (!Vazio(m.campo("CODIGO_BANCO_FORNECEDOR"))) m.a.acoes << "edtBanrisulBancoFornecedorTTExit";
    } else if (Em(c, {"16", "17", "18"})) {
        m.mostra(b, "tabBanrisulTributo");
        const QStringList ref = Lista({"lblBanrisulTributoNumeroReferencia", "edtBanrisulTributoNumeroReferencia",
                                       "lblBanrisulTributoCodPagamento", "edtBanrisulTributoCodPagamento",
                                       "btnBanrisulTributoCodPagamento", "ettBanrisulTributoCodPagamento"});
        // The reference and payment code controls belong to "16"; for "17" and "18" they are
        // hidden, and the defaults below clear the matching field as well.
        m.vis(ref, c == "16");
        m.vis({"PnlBanrisulFavorecido"}, false);
        m.exercicio("LblExercicioBanrisul", "edtExercicioBanrisul", c);
    } else if (c == "11") {
        m.mostra(b, "tabBanrisulContasTributosComCodigoBarras");
        // The layout travels inside the action's text after the colon: a layoutTributos of 1 gives
        // "L", anything else "B".
        m.a.acoes << QStringLiteral("AplicaLayoutCtaTriComCodigoBarra:") + (m.e.layoutTributos == 1 ? "L" : "B");
    }
    // defaults of a new line
    if (!m.insercao()) return;
    m.abertura();
    // "05" is not in this family although it shares the account sheet. A new line with "05" gets
    // the opening and the "700" set above, but none of the defaults here, and anterior keeps its
    // former value.
    if (Em(c, {"01", "03", "10", "41", "43", "45"})) {
        m.a.habilitado["rgpBanrisulCamaraCompensacao"] = true;
        m.limpa(kSlip + kFgts + kTributo + kINSS + Lista({"INDICATIVO_FORMA_PAGAMENTO", "VALOR_DOCUMENTO"}));
        m.a.texto["edtBanrisulCodBarraTT"] = QString();
        // The barcode type and its labels are reset only when the mode comes from another family.
        // Going from "30" to "01" clears them; going from "03" to "01", or a first call with an
        // empty anterior, leaves them.
        if (!anterior.isEmpty() && !Em(anterior, {"01", "03", "10", "41", "43", "45"})) {
            m.limpa({"ID_TIPO_CODBAR"});
            m.a.texto["LblBancoFornBanrisul"] = QString();
            m.a.texto["LblTipoCodigoBarraBanrisul"] = QString();
        }
        m.a.acoes << "FechaQ_Grid";
        // The three fields tested with Vazio keep what the line already carries.
        // INDICATIVO_FORMA_PAGAMENTO differs: it was cleared a few lines up and is written without
        // a test.
        if (Vazio(m.campo("FINALIDADE_TED"))) m.set("FINALIDADE_TED", "5");
        if (Vazio(m.campo("FINALIDADE_DOC"))) m.set("FINALIDADE_DOC", "20");
        if (Vazio(m.campo("COMP_TIPO_SERVICO"))) m.set("COMP_TIPO_SERVICO", "01");
        m.set("INDICATIVO_FORMA_PAGAMENTO", "01");
        if (Em(c, {"03", "10", "41", "43"})) {
            m.a.habilitado["rgpBanrisulCamaraCompensacao"] = false;
            m.set("CODIGO_COMPENSACAO", c == "03" ? "700" : "018");
        } else {
            m.limpa({"CODIGO_COMPENSACAO"});
        }
        anterior = c;
        if (c == "45") {
            // The "009" set in the sheet half has just been cleared by the branch above, because
            // "45" is not among the codes with a fixed clearing, so it must be written again here.
            m.set("CODIGO_COMPENSACAO", "009");
            // a key of kind "05" is paid to the payee's bank data
            if (!dadosBancarios)
                m.limpa(kBancoConta + Lista({"TIPO_CHAVE", "CHAVE_PIX"}));
            m.limpa(Lista({"PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                           "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"}));
            // For any kind but "05" the key and kind were just cleared, so the supplier's pair
            // always goes in. For "05" the kind stays, and the supplier's key is used only if the
            // line has none.
            if (Vazio(m.campo("CHAVE_PIX"))) m.set("CHAVE_PIX", ctx.chavePixFornecedor);
            if (Vazio(m.campo("TIPO_CHAVE"))) m.set("TIPO_CHAVE", ctx.tipoChaveFornecedor);
            m.a.acoes << "ckb_Banrisul_tipo_chave_pixClick";
        }
    } else if (Em(c, {"20", "30", "31"})) {
        m.limpa(kTransfer + kFgts + kTributo + kINSS + kSlip);
        m.set("FINALIDADE_DOC", "3");
        anterior = c;
    } else if (Em(c, {"16", "17", "18"})) {
        m.limpa(kTransfer + kSlip + Lista({"ID_TIPO_CODBAR", "VALOR_DOCUMENTO"}));
        m.a.texto["edtBanrisulCodBarraTT"] = QString();
        m.a.texto["LblBancoFornBanrisul"] = QString();
        m.a.texto["LblTipoCodigoBarraBanrisul"] = QString();
        m.a.acoes << "FechaQ_Grid";
        // Only "16" may carry an INSS parameter and a reference number; a switch to "17" or "18"
        // on a new line drops them.
        if (Em(c, {"17", "18"})) m.limpa(kINSS + Lista({"NUMERO_REFERENCIA_TRIBUTO"}));
        m.set("FINALIDADE_DOC", "3");
        anterior = c;
    }
}

// Works like Banrisul, with letter codes in place of numbers. An unknown code hides the sheets
// and, on a new line, still receives the opening and the two fixed values but does not change
// anterior.
void Safra(M &m, const QString &c, QString &anterior) {
    const Banco b{"pgcSafraTipoDocumentos", Lista({"tabSafraContaCorrente", "tabSafraTitulo"})};
    m.esconde(b);
    m.vis({"PnlSafraFavorecido"}, true);
    if (m.insercao()) m.limpa({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    if (Em(c, {"CC", "DOC", "TED", "CHQ"})) {
        m.mostra(b, "tabSafraContaCorrente");
        // A cheque has no clearing choice, so the panel is hidden. For the others the code already
        // decides it: DOC selects item 0, TED item 1 and CC item 2, and the group is locked so
        // that it cannot contradict the mode.
        m.a.visivel["pnlSafraCamaraCompensacao"] = c != "CHQ";
        if (c == "CHQ") {
            m.a.texto["tabSafraContaCorrente"] = QStringLiteral("Cheque Administrativo");
        } else {
            m.a.texto["tabSafraContaCorrente"] = QStringLiteral("DOC / TED / Crédito em Conta");
            m.a.itemIndex["rgpSafraCamaraCompensacao"] = c == "DOC" ? 0 : c == "TED" ? 1 : 2;
            m.a.habilitado["rgpSafraCamaraCompensacao"] = false;
        }
        m.hab(Lista({"edtSafraBancoFornecedor", "edtSafraAgenciaFornecedor", "edtSafraDigitoAgenciaFornecedor",
                     "edtSafraContaCorrenteFornecedor", "edtSafraDigitoContaCorrenteFornecedor", "btnSafraBancoFornecedor"}),
              true);
        if (m.bancoFornecedor() > 0) m.a.acoes << "edtSafraBancoFornecedorExit";
        m.a.itemIndex["rgSafraTipoDocumento"] = 5;
        m.a.itemIndex["rgSafraCodigoOcorrencia"] = 0;
    } else if (Em(c, {"CAB", "COB"})) {
        m.mostra(b, "tabSafraTitulo");
        m.a.texto["tabSafraTitulo"] = QStringLiteral("Liquidação de cobrança");
        m.a.acoes << "CarregaCamposBoleto";
        if (!Vazio(m.campo("CODIGO_BANCO_FORNECEDOR"))) m.a.acoes << "edtSafraBancoFornecedorTTExit";
        // The options are preselected only where the field is blank, so a line that already has a
        // value keeps its selection.
        if (Vazio(m.campo("TIPO_DOCUMENTO"))) m.a.itemIndex["rgSafraTipoDocumentoTT"] = 5;
        if (Vazio(m.campo("INDICATIVO_FORMA_PAGAMENTO"))) m.a.itemIndex["rgSafraCodigoOcorrenciaTT"] = 0;
    }
    if (!m.insercao()) return;
    m.abertura();
    m.set("INDICATIVO_FORMA_PAGAMENTO", "01");
    m.set("TIPO_DOCUMENTO", "OUT");
    if (Em(c, {"CC", "DOC", "TED", "CHQ"})) {
        m.limpa(kSlip + kFgts + kTributo + kINSS + Lista({"VALOR_DOCUMENTO", "FINALIDADE_DOC"}));
        m.a.texto["edtSafraCodBarraTT"] = QString();
        m.a.acoes << "FechaQ_Grid";
        anterior = c;
    } else if (Em(c, {"CAB", "COB"})) {
        // This names the transfer fields one by one instead of using kTransfer, because kTransfer
        // also holds INDICATIVO_FORMA_PAGAMENTO and would erase the "01" written just above.
        m.limpa(Lista({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"}) + kFgts + kTributo + kINSS + kSlip +
                Lista({"FINALIDADE_DOC", "ID_TIPO_CODBAR"}));
        m.a.texto["LblBancoFornSafra"] = QString();
        m.a.texto["LblTipoCodigoBarraSafra"] = QString();
        anterior = c;
    }
}

// Sofisa and Sicoob share their shape; the names differ.
struct NomesBanco {
    // Instances are filled by position, so the order of the members is part of the contract.
    // Adding or moving a name means changing both initialisers in FormaLancamentoBancoDados, and
    // swapped texts would still compile.
    Banco banco;
    const char *favorecido, *conta, *titulo, *contas, *tributo, *pix;
    const char *grupo, *exitConta, *exitTitulo, *codBarra, *lblBanco, *lblTipo, *lblExercicio, *edtExercicio,
        *layoutTributos;
    QStringList referencia;
    // familiaConta decides which codes show the account sheet, familiaDefaults which ones get the
    // transfer defaults on a new line. They may differ: for Sofisa, "04" is in the first and not
    // in the second.
    QStringList familiaConta, familiaDefaults, tributos;
};

// The branches are tried in order, so a code in familiaConta never reaches the later ones. The
// sofisa flag opens the Pix branch, whose control names are fixed in the code; for Sicoob "45" and
// "47" match nothing.
void SofisaSicoob(M &m, const NomesBanco &n, const QString &c, QString &anterior, bool sofisa) {
    m.esconde(n.banco);
    m.vis({QString::fromLatin1(n.favorecido)}, true);
    const QString grupo = QString::fromLatin1(n.grupo);
    if (n.familiaConta.contains(c)) {
        m.mostra(n.banco, QString::fromLatin1(n.conta));
        m.a.habilitado[grupo] = true;
        if (m.bancoFornecedor() > 0) m.a.acoes << QString::fromLatin1(n.exitConta);
        if (Em(c, {"03", "41", "43", "44"})) {
            m.a.habilitado[grupo] = false;
            // The clearing is written here for an edited line only; on a new line the defaults
            // further down write the same value. The other account codes clear it whenever the
            // line is being changed.
            if (m.e.estado == Estado::Edicao) m.set("CODIGO_COMPENSACAO", c == "03" ? "700" : "018");
        } else if (m.editando()) {
            m.limpa({"CODIGO_COMPENSACAO"});
        }
    } else if (Em(c, {"30", "31"})) {
        m.mostra(n.banco, QString::fromLatin1(n.titulo));
        m.a.acoes << "CarregaCamposBoleto";
        if (!Vazio(m.campo("CODIGO_BANCO_FORNECEDOR"))) m.a.acoes << QString::fromLatin1(n.exitTitulo);
    } else if (n.tributos.contains(c)) {
        m.mostra(n.banco, QString::fromLatin1(n.tributo));
        m.vis(n.referencia, c == "16");
        m.vis({QString::fromLatin1(n.favorecido)}, false);
        m.exercicio(QString::fromLatin1(n.lblExercicio), QString::fromLatin1(n.edtExercicio), c);
    } else if (sofisa && Em(c, {"45", "47"})) {
        m.mostra(n.banco, QString::fromLatin1(n.pix));
        // Exactly one of the two ways of paying is open: the key and its kind for "45", the QR
        // code for "47".
        m.hab({"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix"}, c == "45");
        m.hab({"edt_sofisa_pix_qrcode"}, c == "47");
        m.a.itemIndex["ckb_sofisa_tipo_do_pagamento"] = 0;
    } else if (c == "11") {
        m.mostra(n.banco, QString::fromLatin1(n.contas));
        m.a.acoes << QStringLiteral("AplicaLayoutCtaTriComCodigoBarra:") + (m.e.layoutTributos == 1 ? "L" : "B");
    }
    if (!m.insercao()) return;
    m.abertura();
    if (n.familiaDefaults.contains(c)) {
        m.a.habilitado[grupo] = true;
        m.limpa(kSlip + kFgts + kTributo + kINSS + Lista({"INDICATIVO_FORMA_PAGAMENTO", "VALOR_DOCUMENTO"}));
        m.a.texto[QString::fromLatin1(n.codBarra)] = QString();
        if (!anterior.isEmpty() && !n.familiaDefaults.contains(anterior)) {
            m.limpa({"ID_TIPO_CODBAR"});
            m.a.texto[QString::fromLatin1(n.lblBanco)] = QString();
            m.a.texto[QString::fromLatin1(n.lblTipo)] = QString();
        }
        m.a.acoes << "FechaQ_Grid";
        // These four are written without looking at the line, unlike in Banrisul, where a purpose
        // or service type already present is kept.
        m.set("FINALIDADE_TED", "5");
        m.set("FINALIDADE_DOC", "20");
        m.set("COMP_TIPO_SERVICO", "01");
        m.set("INDICATIVO_FORMA_PAGAMENTO", "01");
        if (Em(c, {"03", "41", "43", "44"})) {
            m.a.habilitado[grupo] = false;
            m.set("CODIGO_COMPENSACAO", c == "03" ? "700" : "018");
        } else {
            m.limpa({"CODIGO_COMPENSACAO"});
        }
        anterior = c;
    } else if (Em(c, {"30", "31"})) {
        m.limpa(kTransfer + kFgts + kTributo + kINSS + kSlip);
        m.set("FINALIDADE_DOC", "3");
        anterior = c;
    } else if (n.tributos.contains(c)) {
        m.limpa(kTransfer + kSlip + Lista({"ID_TIPO_CODBAR", "VALOR_DOCUMENTO"}));
        m.a.texto[QString::fromLatin1(n.codBarra)] = QString();
        m.a.texto[QString::fromLatin1(n.lblBanco)] = QString();
        m.a.texto[QString::fromLatin1(n.lblTipo)] = QString();
        m.a.acoes << "FechaQ_Grid";
        if (c != "16") m.limpa(kINSS + Lista({"NUMERO_REFERENCIA_TRIBUTO"}));
        m.set("FINALIDADE_DOC", "3");
        anterior = c;
    } else if (sofisa && Em(c, {"45", "47"})) {
        // Runs for both Pix codes, so a new line starts with blank bank data, key and QR code; no
        // supplier key is filled in here.
        m.limpa(kBancoConta + Lista({"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1",
                                     "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
                                     "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"}));
    }
}

QStringList De16a27() {
    QStringList r;
    for (int i = 16; i <= 27; ++i) r << QString::number(i);
    return r;
}

} // namespace

// Chooses the routine by bank number and takes the code from the line itself, not from a position.
// A bank outside the list gets an empty arrangement and leaves anterior untouched.
Arranjo FormaLancamentoBancoDados(const EntradaForma &e, QString &anterior, const ContextoEscolha &ctx) {
    M m{Arranjo{}, e};
    const QString c = e.linha.value(QStringLiteral("MODALIDADE_PAGAMENTO")).toString().trimmed();
    switch (e.banco) {
    case 41: Banrisul(m, c, anterior, ctx); break;
    case 422: Safra(m, c, anterior); break;
    case 637: {
        // Built once, on the first call for this bank, and only read afterwards, so nothing that
        // depends on the line or the state may go into it.
        static const NomesBanco n{
            {"pgcSofisaTipoDocumentos", Lista({"tabSofisaContaCorrente", "tabSofisaTT", "tabSofisaContasTributosComCodigoBarras",
                                                "tabSofisaTributo", "tabSofisaPIX"})},
            "pnlSofisaFavorecido", "tabSofisaContaCorrente", "tabSofisaTT", "tabSofisaContasTributosComCodigoBarras",
            "tabSofisaTributo", "tabSofisaPIX", "rgpSofisaCamaraCompensacao", "edtSofisaBancoFornecedorExit",
            "edtSofisaBancoFornecedorTTExit", "edtSofisaCodBarraTT", "LblBancoFornSofisa", "LblTipoCodigoBarraSofisa",
            "LblExercicioSofisa", "edtExercicioSofisa", "rgpSofisaTipoLayout",
            Lista({"lblSofisaTributoNumeroReferencia", "edtSofisaTributoNumeroReferencia", "lblSofisaTributoCodPagamento",
                   "edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento", "ettSofisaTributoCodPagamento"}),
            Lista({"01", "03", "04", "05", "41", "43", "44", "50", "70"}),
            Lista({"01", "03", "05", "41", "43", "44", "50", "70"}), De16a27()};
        SofisaSicoob(m, n, c, anterior, true);
        break;
    }
    case 756: {
        // The empty text stands in the place of the Pix sheet, which Sicoob does not have. It must
        // stay there to keep the following names in their positions, and it is not read because
        // sofisa is passed as false.
        static const NomesBanco n{
            {"PgCSicoob", Lista({"TbSCreditoCCSicoob", "TbSDupBancariaSicoob", "TbSContasTributosComCodigoBarrasSicoob",
                                  "TbSTributoSicoob"})},
            "PnlFavorecidoCPF_CNPJSicoob", "TbSCreditoCCSicoob", "TbSDupBancariaSicoob",
            "TbSContasTributosComCodigoBarrasSicoob", "TbSTributoSicoob", "", "cxDBRadioGroup28", "DBEdit156Exit",
            "DBEdtCodBancoFornSicoobExit", "EdtCodBarraSicoob", "LblBancoFornSicoob", "LblTipoCodigoBarraSicoob",
            "LblExercicioSicoob", "DBEditExercicioSicoob", "RdGTipoLayoutTributosSicoob",
            Lista({"Label310", "DBEdit189", "Label320", "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", "DBText25"}),
            Lista({"01", "03", "05", "41", "43"}), Lista({"01", "03", "05", "41", "43"}), Lista({"16", "17", "18"})};
        SofisaSicoob(m, n, c, anterior, false);
        break;
    }
    default: break;
    }
    // Browsing gets the layout without any field values, so showing a line never changes it.
    if (e.estado == Estado::Navegacao) m.a.valores.clear();
    return m.a;
}

// ---------------------------------------------------------------- constant lists

QVector<QPair<QString, QString>> FiliaisCitibank() {
    return {{"001", QString::fromUtf8("SÃO PAULO")}, {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},
            {"006", "RECIFE"}, {"007", "SALVADOR"}, {"008", "BRASILIA"}, {"009", "BELO HORIZONTE"},
            {"010", "CURITUBA"}, {"011", "PORTO ALEGRE"}, {"016", QString::fromUtf8("RIBEIRÃO PRETO")},
            {"021", "CAMPO GRANDE"}};
}

// The list is built once and the reference stays valid for the rest of the program. The order is
// by identification type and then as written in each group.
const QVector<CodigoGPS> &CodigosGPS() {
    static const QVector<CodigoGPS> codigos = [] {
        // the kind of contributor identification each code asks for
        const std::vector<std::pair<int, std::vector<const char *>>> porTipo = {
            {1, {"1201", "3204", "4006", "6440"}},
            {2, {"6009", "6106", "6203", "6300", "8001", "8109", "8133", "8141", "8150", "8168", "8176", "8206", "8257"}},
            {3, {"2003", "2011", "2020", "2100", "2119", "2305", "2402", "2437", "2445", "2500", "2607", "2615", "2631",
                 "2640", "2909", "2917", "3000", "4103", "4316", "5037", "5045", "5053", "5061", "5088", "5096", "5100",
                 "5118", "5126", "5134", "6408"}},
            {6, {"2208", "2216", "2321", "2429", "2658", "2682", "2704", "2712", "2801", "2810", "3107", "6432"}},
            {7, {"1007", "1104", "1120", "1147", "1406", "1457", "1503", "1554", "1600", "1651", "1708", "6467"}},
            {8, {"6459", "9008", "9016"}},
            {9, {"4200", "4308"}}};
        // Not every code has a text of its own here. A text whose code is missing from porTipo
        // would never be used, because the list is built from porTipo.
        static const QMap<QString, const char *> descricoes = {
            {"1007", "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"},
            {"1104", "Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP"},
            {"1120", "Contribuinte Individual - Recolhimento Mensal - Com dedução de 45% (Lei 9.876/99) - NIT/PIS/PASEP"},
            {"1147", "Contribuinte Individual - Recolhimento Trimestral - Com dedução de 45% (Lei 9.876/99) - NIT/PIS/PASEP"},
            {"1201", "GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)"},
            {"1406", "Facultativo - Recolhimento Mensal - NIT/PIS/PASEP"},
            {"1457", "Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP"},
            {"1503", "Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP"},
            {"1554", "Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP"},
            {"1600", "Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP"},
            {"1651", "Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP"},
            {"2003", "Empresas Optantes pelo Simples CNPJ"},
            {"2100", "Empresas em Geral CNPJ"},
            {"2208", "Empresas em Geral CEI"},
            {"6009", "Pagamento de Dívida Ativa Débito - Referência (Preenchimento exclusivo pelo INSS)"},
            {"9016", "Devolução de pagamento de benefício referente a depósito judicial efetuado pelo INSS - NB "
                     "(preenchimento exclusivo pelo INSS)"}};
        // Needs an entry for each type used in porTipo; for a missing one value returns a null
        // pointer and the generated description would end after the dash.
        static const QMap<int, const char *> identificacao = {{1, "DEBCAD"}, {2, "Referência"}, {3, "CNPJ"},
                                                              {6, "CEI"},   {7, "NIT/PIS/PASEP"}, {8, "NB"},
                                                              {9, "Número do Título de Cobrança"}};
        QVector<CodigoGPS> v;
        for (const auto &[tipo, lista] : porTipo)
            for (const char *c : lista) {
                const QString codigo = QString::fromLatin1(c);
                // Codes without a text get one made from code and type. For "2011", type 3, this
                // gives "Código de Pagamento GPS 2011 - CNPJ".
                const QString d = descricoes.contains(codigo)
                                      ? QString::fromUtf8(descricoes.value(codigo))
                                      : QStringLiteral("Código de Pagamento GPS %1 - %2")
                                            .arg(codigo, QString::fromUtf8(identificacao.value(tipo)));
                v.append({codigo, d, tipo});
            }
        return v;
    }();
    return codigos;
}

namespace {
// Doubles each single quote so that it stays inside the SQL literal: D'Oeste becomes 'D''Oeste'.
// The inner QString copy is needed because replace changes the text it is called on.
QString Literal(const QString &t) { return QLatin1Char('\'') + QString(t).replace('\'', "''") + QLatin1Char('\''); }
} // namespace

// Each code becomes one SELECT from DUAL. The three texts go into a single arg call, which
// replaces the markers in one pass, so a percent sign inside a description is not taken for a
// marker.
QString SqlTipoDocUnb() {
    QStringList partes;
    for (const CodigoGPS &c : CodigosGPS())
        partes << QStringLiteral("SELECT %1 AS \"Código\", %2 AS \"Descrição\", %3 AS \"Tipo documento\" FROM DUAL")
                      .arg(Literal(c.codigo), Literal(c.descricao), Literal(QString::number(c.tipoDocumento)));
    // The union is wrapped in an outer SELECT so that the order applies to the whole. The type is
    // a quoted text and sorts as text, which equals numeric order for the single digits in use; a
    // type 10 would land between 1 and 2.
    return QStringLiteral("SELECT * FROM (") + partes.join(QStringLiteral(" UNION ALL ")) +
           QStringLiteral(") X ORDER BY \"Tipo documento\"");
}

// Codes are passed as quoted text so that leading zeros survive, as in '001'. There is no ORDER
// BY, so the statement itself promises no order of rows.
QString SqlFilialCitiBank() {
    QStringList partes;
    for (const auto &[codigo, filial] : FiliaisCitibank())
        partes << QStringLiteral("SELECT %1 AS \"Código\", %2 AS \"Filial\" FROM DUAL").arg(Literal(codigo), Literal(filial));
    return partes.join(QStringLiteral(" UNION ALL "));
}

} // namespace modalidade
