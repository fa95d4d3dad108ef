/*
 * Works out, for a bank and a payment form code, how the payment screen is to look and which field
 * values go with it, without touching a widget. The result is an Arranjo: maps keyed by control,
 * sheet or field name, plus an ordered list of action names. MostraFormaLancamento picks the tab
 * from the bank, lets that bank's function fill one shared Montagem and ends with
 * DefaultsFavorecido, which reads the visibilities just set, so that order must stay. In a map the
 * last write to a name wins, and several branches rely on it. The fixed lists of forms turn a list
 * position into a code and back.
 */
#include "payables/modality/FormaLancamento.h"

#include "payables/modality/FormasBanco.h"

#include <optional>

namespace modalidade {

namespace {

// Decodes as UTF-8 because the labels passed here carry accents; read as Latin-1, each accented
// letter would come out as two characters.
QString S(const char *t) { return QString::fromUtf8(t); }

// Compares the whole code with no trimming or padding, so "1" or "01 " does not match "01";
// callers pass a trimmed code. An empty code matches none of the lists used here and falls through
// the branches.
bool Em(const QString &codigo, std::initializer_list<const char *> codigos) {
    for (const char *c : codigos)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

// Text made of blanks counts as empty, but the number 0 does not, since its text is "0". Where 0
// also means "none", as with CODIGO_FAVORECIDO, the caller tests for it separately.
bool Vazio(const QVariant &v) {
    return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty();
}

// Builds an arrangement.
struct Montagem {
    // Starts with empty maps. A name without an entry is one the arrangement says nothing about,
    // which differs from an entry of false or null.
    Arranjo a;
    // Held by reference, so the input must outlive the Montagem. Each one here is a local of a
    // function that keeps its input for the whole call.
    const EntradaForma &e;
    explicit Montagem(const EntradaForma &ent) : e(ent) {}

    // A later call for the same name replaces the earlier one. Bank functions use this to switch a
    // whole set first and then correct a single name.
    void Vis(const QStringList &nomes, bool v) {
        for (const QString &n : nomes) a.visivel[n] = v;
    }
    void Hab(const QStringList &nomes, bool v) {
        for (const QString &n : nomes) a.habilitado[n] = v;
    }
    // The sheet becomes the active page, its tab the only visible one of the
    // bank's sheets.
    void Mostra(const QString &pc, const QString &folha, const QStringList &folhas) {
        a.folhaAtiva[pc] = folha;
        // The "aba:" prefix keeps a sheet's tab apart from a control of the same name. The active
        // sheet has to be in the list, or no tab would be left visible: Mostra(pc, "TabTributoBB",
        // kBB) sets aba:TabTributoBB to true and the other two tabs to false.
        for (const QString &f : folhas) a.visivel[QStringLiteral("aba:") + f] = f == folha;
    }
    // Drops the write while the line is merely browsed. A null value is still recorded as an
    // entry, which is how a field is cleared; no entry at all means no change is asked for.
    void Escreve(const QString &campo, const QVariant &valor) {
        if (e.estado != Estado::Navegacao) a.valores[campo] = valor;
    }
    // For defaults of a new line. While an existing line is edited nothing is recorded, so a
    // stored value is not replaced by the default.
    void EscreveNaInsercao(const QString &campo, const QVariant &valor) {
        if (e.estado == Estado::Insercao) a.valores[campo] = valor;
    }
    // Tests for the entry and not for its content, so a null written earlier in the same
    // arrangement hides the value in the line. Later steps thus see the outcome of earlier ones:
    // once a step has set a field to null, Campo returns null even if the line still holds text
    // there.
    QVariant Campo(const QString &nome) const {
        return a.valores.contains(nome) ? a.valores.value(nome) : e.linha.value(nome);
    }
    // Answers from the arrangement as filled so far, with the form's earlier state in
    // e.visivelAntes passed along, so it must be asked after the bank's branch has run.
    bool Visivel(const QString &nome) const { return a.Visivel(nome, e.visivelAntes); }
};

const QStringList kTributos = {QStringLiteral("exercicio"), QStringLiteral("parcela"), QStringLiteral("receita"),
                               QStringLiteral("outras"), QStringLiteral("ie"), QStringLiteral("divida"),
                               QStringLiteral("honorario"), QStringLiteral("codpag"),
                               QStringLiteral("referencia"), QStringLiteral("tiposervico"),
                               QStringLiteral("fgts")};

// The tribute panel of a kind on a tab (suffix of the tab's names).
QString PainelTributo(const QString &sufixo, const QString &tipo) {
    // The names do not all follow the suffix rule, so each kind is spelled out. With suffix BB the
    // panel is pnlDataExercicioBB, but with suffix Real it is plain pnlDataExercicio.
    if (tipo == QLatin1String("exercicio"))
        return sufixo == QLatin1String("Real") ? QStringLiteral("pnlDataExercicio") : "pnlDataExercicio" + sufixo;
    if (tipo == QLatin1String("parcela")) return "pnlParcelaTributo" + sufixo;
    if (tipo == QLatin1String("receita")) return "pnlReceitaTributo" + sufixo;
    if (tipo == QLatin1String("outras")) return "pnlValorOutrasEntidades" + sufixo;
    if (tipo == QLatin1String("ie")) return "pnlIeTributo" + sufixo;
    if (tipo == QLatin1String("divida")) return "pnlDividaAtivaTributo" + sufixo;
    if (tipo == QLatin1String("honorario")) return "pnlHonorario" + sufixo;
    // The second exception to the suffix rule: with Itau the name carries no suffix. A kind not
    // covered by these tests ends in an empty name.
    if (tipo == QLatin1String("codpag"))
        return sufixo == QLatin1String("Itau") ? QStringLiteral("pnlCodigoPagamento") : "pnlCodigoPagamento" + sufixo;
    if (tipo == QLatin1String("referencia")) return "pnlNumReferencia" + sufixo;
    if (tipo == QLatin1String("tiposervico")) return "pnlTipoServicoTributo" + sufixo;
    if (tipo == QLatin1String("fgts")) return "pnlFGTS" + sufixo;
    return {};
}

// Shows exactly the named tribute panels among those the tab has.
void PaineisTributo(Montagem &m, const QString &sufixo, const QStringList &tem, const QStringList &mostrados) {
    // Walks the panels the tab has, not those asked for, so each of them gets an explicit true or
    // false and those of the previous form are hidden. A kind in mostrados that is missing from
    // tem has no effect.
    for (const QString &t : tem) m.a.visivel[PainelTributo(sufixo, t)] = mostrados.contains(t);
}

QString LabelExercicio(const QString &sufixo) {
    return sufixo == QLatin1String("Real") ? QStringLiteral("lblExercicio") : "lblExercicio" + sufixo;
}

void Favorecido(Montagem &m, const QString &sufixo, bool identidade, bool dados) {
    // These two entries decide more than the display. For several banks DefaultsFavorecido reads
    // them to fill the payee's name and document on a new line, or to clear them, so a change of a
    // flag here changes the values written too.
    m.a.visivel["pnlFavorecido" + sufixo] = identidade;
    m.a.visivel["pnlDadosFavorecido" + sufixo] = dados;
}

// The sheets that Mostra switches for this bank. The order plays no part, but a sheet left out
// would get no entry when another becomes active, and its tab could stay visible. The names are
// used as keys exactly as spelled. The lists that follow work the same way.
const QStringList kBB = {QStringLiteral("TabCreditoCCBB"), QStringLiteral("TabDupBancariaBB"),
                         QStringLiteral("TabTributoBB")};
const QStringList kSantander = {QStringLiteral("TabCreditoCCSantander"), QStringLiteral("TabDupBancariaSantander"),
                                QStringLiteral("TabTributoSantander"), QStringLiteral("TabIpvaSantander"),
                                QStringLiteral("TabContasTributosComCodigoBarrasSantander")};
// TabPix belongs to the list, so moving from a Pix form to another sheet of this bank hides its
// tab again.
const QStringList kBradesco = {QStringLiteral("TabCreditoCCBradesco"), QStringLiteral("TabDupBancariaBradesco"),
                               QStringLiteral("TabTributoBradesco"), QStringLiteral("TabIpvaBradeco"),
                               QStringLiteral("TabContasTributosComCodigoBarras"), QStringLiteral("TabPix")};
// tbPIX is listed so that Mostra hides it for the other forms, though the Pix forms themselves are
// arranged without Mostra.
const QStringList kItau = {QStringLiteral("TabCreditoCCItau"), QStringLiteral("TabDupBancariaItau"),
                           QStringLiteral("TabTributoItau"), QStringLiteral("TabIpvaItau"), QStringLiteral("tbPIX")};
const QStringList kReal = {QStringLiteral("TabCreditoCCReal"), QStringLiteral("TabDupBancariaReal"),
                           QStringLiteral("TabTributoReal"), QStringLiteral("TabIpvaReal")};
const QStringList kUnb = {QStringLiteral("TabCreditoCCUnb"), QStringLiteral("TabDupBancariaUnb"),
                          QStringLiteral("TabTributoUnb")};
const QStringList kCtb = {QStringLiteral("TabCreditoCCCtb"), QStringLiteral("TabDupBancariaCtb")};

// ---------------------------------------------------------------- per bank

void Brasil(Montagem &m, const QString &c) {
    const QString pc = QStringLiteral("pgFormaLancBB");
    // The kinds of panel on this tab. Honorario, codpag and referencia are not among them, so
    // PaineisTributo makes no entry for their names here.
    const QStringList tem = {"exercicio", "parcela", "receita", "outras", "ie", "divida", "tiposervico", "fgts"};
    // Read through Campo, so a missing or null flag converts to 0 and counts as not set. It
    // matters for form 11 alone.
    const bool fgts = m.Campo(QStringLiteral("PAGAMENTO_FGTS")).toInt() == 1;
    // Common part of the tax forms: the exercise panel is added for each of them, and the caller
    // names just the extra ones. Both payee panels are hidden, which makes DefaultsFavorecido
    // clear the payee's name and document on a new line.
    auto tributo = [&](const QStringList &paineis, const char *rotulo) {
        m.Mostra(pc, QStringLiteral("TabTributoBB"), kBB);
        Favorecido(m, QStringLiteral("BB"), false, false);
        PaineisTributo(m, QStringLiteral("BB"), tem, QStringList{QStringLiteral("exercicio")} + paineis);
        m.a.texto[QStringLiteral("lblExercicioBB")] = S(rotulo);
    };
    // The codes are grouped by the sheet they need. A code outside these branches makes no entry
    // for sheets or payee panels, yet the settings after the chain still apply to it.
    if (Em(c, {"01", "02", "03", "04", "05", "10"})) {
        m.Mostra(pc, QStringLiteral("TabCreditoCCBB"), kBB);
        Favorecido(m, QStringLiteral("BB"), true, true);
    } else if (Em(c, {"30", "31"})) {
        m.Mostra(pc, QStringLiteral("TabDupBancariaBB"), kBB);
        Favorecido(m, QStringLiteral("BB"), true, true);
        m.a.acoes << QStringLiteral("CarregaCamposBoleto");
    } else if (c == QLatin1String("11")) {
        m.Mostra(pc, QStringLiteral("TabDupBancariaBB"), kBB);
        // Must follow Mostra, which has just hidden this tab. With the flag at 1 the tax tab comes
        // back beside the slip sheet, which stays the active one; with 0 this line merely repeats
        // the hiding.
        m.a.visivel[QStringLiteral("aba:TabTributoBB")] = fgts;
        Favorecido(m, QStringLiteral("BB"), true, false);
        // With the flag set the FGTS panel is the one shown; without it an empty list hides all
        // the tax panels of the tab.
        PaineisTributo(m, QStringLiteral("BB"), tem, fgts ? QStringList{QStringLiteral("fgts")} : QStringList{});
        // Written in edit as well as on a new line, so any other purpose code stored with form 11
        // is replaced by 98 unless the FGTS flag is set.
        if (!fgts) m.Escreve(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("98"));
        m.a.acoes << QStringLiteral("CarregaCamposBoleto");
    } else if (c == QLatin1String("16")) {
        tributo({"outras"}, "Exercício (DDMMAAAA)");
    } else if (c == QLatin1String("17")) {
        tributo({"outras"}, "Exercício (MMAAAA)");
    } else if (c == QLatin1String("18")) {
        tributo({"receita", "outras"}, "Exercício (MMAAAA)");
    } else if (c == QLatin1String("21")) {
        tributo({"ie"}, "Exercício (MMAAAA) / N° Parcela");
    } else if (Em(c, {"22", "23", "24"})) {
        tributo({"parcela", "outras", "ie", "divida"}, "Exercício (MMAAAA)");
    }
    // From here on the entries are made for every code, true or false, so a control locked by one
    // form is released by the next. Form 10 locks bank, agency and account; form 02 locks agency
    // and account but leaves the bank open.
    m.Hab({QStringLiteral("dbeCodBancoForn")}, c != QLatin1String("10"));
    m.Hab({QStringLiteral("dbAgFornBB"), QStringLiteral("dbDigAgFornBB"), QStringLiteral("dbCcFornBB"),
           QStringLiteral("dbDigCcFornBB")},
          !Em(c, {"02", "10"}));
    // The ":0" addresses one option inside the radio group by its index, while the next line
    // switches a whole group by its bare name.
    m.Hab({QStringLiteral("rgTipoServicoBB:0")}, c != QLatin1String("05"));
    m.Hab({QStringLiteral("rgTipoServicoDupBB")}, !Em(c, {"30", "31"}));
    m.Vis({QStringLiteral("pnlTipoServPagBB")}, c != QLatin1String("04"));
    // The box belongs to form 11, the one branch above that looks at the flag.
    m.Vis({QStringLiteral("ckPagFGTSBB")}, c == QLatin1String("11"));
}

void Santander(Montagem &m, const QString &c) {
    const QString pc = QStringLiteral("pgFormaLancSantander");
    const QString suf = QStringLiteral("Santander");
    const QStringList tem = {"exercicio", "parcela", "receita", "outras", "ie", "divida", "tiposervico", "fgts"};
    // Sets the page of the outer page control too, which the other bank functions do not do.
    m.a.folhaAtiva[QStringLiteral("PageControl1")] = QStringLiteral("TabSantander");
    // The text picked in the list comes first. When there is none, the description stored in the
    // line takes its place, so the sheet still gets a caption.
    QString titulo = m.e.textoLista;
    if (titulo.isEmpty()) titulo = m.Campo(QStringLiteral("DESCRICAO_MODALIDADE")).toString();
    const QString tituloTributo = QStringLiteral("Tributos e Impostos SEM código de barras - ") + titulo;
    // The three flags cover the credit forms: 03 alone shows the account type and clearing panels,
    // and 35 alone hides the remark panel. A false fgtsOculto does not show the FGTS panel, it
    // just makes no entry for it, as with forms 20 and 35.
    auto credito = [&](bool contaCamara, bool fgtsOculto, bool observacao) {
        m.Mostra(pc, QStringLiteral("TabCreditoCCSantander"), kSantander);
        m.a.texto[QStringLiteral("TabCreditoCCSantander")] = titulo;
        Favorecido(m, suf, true, true);
        m.Vis({QStringLiteral("pnlTipoContaSantander"), QStringLiteral("pnlCamaraCompensacaoSantander")},
              contaCamara);
        m.Vis({QStringLiteral("pnlTipoServicoSantander")}, true);
        if (fgtsOculto) m.Vis({QStringLiteral("pnlFGTSSantander")}, false);
        // MostraFormaLancamento hides this panel before the bank's function runs, so here is where
        // it comes back for the credit forms.
        m.Vis({QStringLiteral("pnlObservacao")}, observacao);
    };
    // Adds the exercise and service type panels to those named by the caller. With {"outras"} the
    // tab shows three panels and hides the other five of tem.
    auto tributo = [&](const QStringList &paineis, const char *rotulo) {
        m.Mostra(pc, QStringLiteral("TabTributoSantander"), kSantander);
        m.a.texto[QStringLiteral("TabTributoSantander")] = tituloTributo;
        Favorecido(m, suf, false, false);
        PaineisTributo(m, suf, tem, QStringList{QStringLiteral("exercicio"), QStringLiteral("tiposervico")} + paineis);
        m.a.texto[QStringLiteral("lblExercicioSantander")] = S(rotulo);
    };
    if (Em(c, {"01", "05", "10"})) credito(false, true, true);
    else if (c == QLatin1String("03")) credito(true, true, true);
    else if (c == QLatin1String("20")) credito(false, false, true);
    else if (c == QLatin1String("35")) credito(false, false, false);
    else if (Em(c, {"30", "31"})) {
        m.Mostra(pc, QStringLiteral("TabDupBancariaSantander"), kSantander);
        m.a.texto[QStringLiteral("TabDupBancariaSantander")] = titulo;
        Favorecido(m, suf, true, true);
        m.a.acoes << QStringLiteral("CarregaCamposBoleto");
    } else if (c == QLatin1String("11")) {
        m.Mostra(pc, QStringLiteral("TabContasTributosComCodigoBarrasSantander"), kSantander);
        m.a.texto[QStringLiteral("TabContasTributosComCodigoBarrasSantander")] = titulo;
        Favorecido(m, suf, true, true);
        // The action list keeps its order: the layout is named before the loading of the slip
        // fields, and swapping the two lines would swap them for whoever runs the list.
        m.a.acoes << QStringLiteral("AplicaLayoutCtaTriComCodigoBarra:B");
        // Unlike form 11 in Brasil, no FGTS flag is consulted; 98 is written whenever the line is
        // not just browsed.
        m.Escreve(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("98"));
        m.a.acoes << QStringLiteral("CarregaCamposBoleto");
    } else if (c == QLatin1String("16")) {
        tributo({"outras"}, "Exercício (\"DDMMAAAA\")");
        // Form 16 opens the reference field and form 17 locks it. The two share the sheet and the
        // panels, so each has to state its own side, or the setting of the other would remain.
        m.Hab({QStringLiteral("lblReferenciaTributoSantander"), QStringLiteral("dbeReferenciaTributoSantander")}, true);
    } else if (c == QLatin1String("17")) {
        tributo({"outras"}, "Exercício (\"MMAAAA\")");
        m.Hab({QStringLiteral("lblReferenciaTributoSantander"), QStringLiteral("dbeReferenciaTributoSantander")}, false);
    } else if (c == QLatin1String("18")) {
        tributo({"receita", "outras"}, "Exercício (\"DDMMAAAA\")");
    } else if (Em(c, {"22", "23", "24"})) {
        tributo({"parcela", "ie", "divida"}, "Exercício (\"MMAAAA\")");
    } else if (Em(c, {"25", "26", "27"})) {
        // The vehicle tax forms reuse the caption built for the tax sheet and hide both payee
        // panels, so a new line keeps neither the payee's name nor the document.
        m.Mostra(pc, QStringLiteral("TabIpvaSantander"), kSantander);
        m.a.texto[QStringLiteral("TabIpvaSantander")] = tituloTributo;
        Favorecido(m, suf, false, false);
    }
    // A missing or null code converts to 0 and means that the title has no third payee.
    const bool terceiro = m.e.titulo.value(QStringLiteral("CODIGO_FAVORECIDO")).toLongLong() != 0;
    // The bank can be edited if the form is not 01 and there is no third payee. Form 03 with payee
    // code 0 leaves it open; the same form with payee code 15 locks it, and 01 locks it in either
    // case. DefaultsFavorecido takes the bank from the title when there is a third payee.
    m.Hab({QStringLiteral("dbeCodBancoFornSantander"), QStringLiteral("psqBancoSantander1")},
          c != QLatin1String("01") && !terceiro);
}

// The tribute panels of the Bradesco CNAB 240 and Itaú tabs: each shown
// exactly for its forms.
void TributosBradescoItau(Montagem &m, const QString &suf, const QString &c) {
    // Keyed by panel, with the forms that show it. Form 16 therefore gets the exercise, other
    // entities, payment code, service type and reference panels. There is no row for the FGTS
    // panel, so no entry is made for it.
    const QMap<QString, QStringList> por = {
        {QStringLiteral("exercicio"), {"16", "17", "18", "22"}}, {QStringLiteral("parcela"), {"22"}},
        {QStringLiteral("receita"), {"18"}},        {QStringLiteral("outras"), {"16", "17", "18"}},
        {QStringLiteral("ie"), {"22"}},             {QStringLiteral("divida"), {"22"}},
        {QStringLiteral("honorario"), {"22"}},      {QStringLiteral("codpag"), {"16"}},
        {QStringLiteral("tiposervico"), {"16", "17", "18", "22"}}, {QStringLiteral("referencia"), {"16"}}};
    // Each of the ten panels gets an entry for whatever code arrives, so a credit form such as 01
    // hides them all. PainelTributo supplies the names that break the suffix rule.
    for (auto it = por.begin(); it != por.end(); ++it) m.a.visivel[PainelTributo(suf, it.key())] = it.value().contains(c);
    // Forms outside these two groups leave the caption alone, as their exercise panel is hidden
    // anyway.
    if (Em(c, {"16", "18"})) m.a.texto["lblExercicio" + suf] = S("Exercício (DDMMAAAA)");
    else if (Em(c, {"17", "22"})) m.a.texto["lblExercicio" + suf] = S("Exercício (MMAAAA)");
}

// The position of a row in porItem is the index of the option it governs, so rows must stay in the
// order of the radio group. With code 43, rgTipoServicoBradesco gets options 2 and 8 enabled and
// the other seven disabled; a code found in no row disables the whole set.
void ItensHabilitados(Montagem &m, const QString &grupo, const QVector<QStringList> &porItem, const QString &c) {
    for (int i = 0; i < porItem.size(); ++i)
        m.a.habilitado[grupo + QLatin1Char(':') + QString::number(i)] = porItem[i].contains(c);
}

// The branches choose sheet and payee panels; everything after them runs for every code. A code
// without a branch, such as 20, makes no entry for the sheets but still has its tax panels,
// account fields and service options set.
void BradescoCNAB240(Montagem &m, const QString &c) {
    const QString pc = QStringLiteral("pgFormaLancBradesco"), suf = QStringLiteral("Bradesco");
    if (Em(c, {"01", "02", "03", "04", "05", "10", "41", "43"})) {
        m.Mostra(pc, QStringLiteral("TabCreditoCCBradesco"), kBradesco);
        Favorecido(m, suf, true, true);
    } else if (Em(c, {"19", "30", "31"})) {
        m.Mostra(pc, QStringLiteral("TabDupBancariaBradesco"), kBradesco);
        Favorecido(m, suf, true, true);
        m.a.acoes << QStringLiteral("CarregaCamposBoleto");
    } else if (c == QLatin1String("11")) {
        m.Mostra(pc, QStringLiteral("TabContasTributosComCodigoBarras"), kBradesco);
        Favorecido(m, suf, true, true);
        // No slip loading is queued for this form, in contrast to the slip forms above.
        m.a.acoes << QStringLiteral("AplicaLayoutCtaTriComCodigoBarra:B");
    } else if (Em(c, {"16", "17", "18", "22"})) {
        m.Mostra(pc, QStringLiteral("TabTributoBradesco"), kBradesco);
        // The name panel is shown and the document panel hidden. For this tab PainelDecisivo takes
        // the document panel for both questions, so on a new line the name is cleared along with
        // the document.
        Favorecido(m, suf, true, false);
    } else if (Em(c, {"25", "27"})) {
        m.Mostra(pc, QStringLiteral("TabIpvaBradeco"), kBradesco);
        Favorecido(m, suf, true, false);
    } else if (Em(c, {"45", "47"})) {
        m.Mostra(pc, QStringLiteral("TabPix"), kBradesco);
        // The two Pix forms share a sheet and exclude each other's input: 45 opens the key fields
        // and locks the QR code, 47 does the reverse. Both sides are written each time, so
        // changing from one form to the other leaves nothing open from before.
        const bool chave = c == QLatin1String("45");
        m.Hab({QStringLiteral("cxDBRG_tipo_chave_pix"), QStringLiteral("DBM_chave_pix")}, chave);
        m.Hab({QStringLiteral("DBM_pix_qrcode")}, !chave);
        // Set for both Pix forms in any state, as it goes to itemIndex and not through Escreve. No
        // payee panel is mentioned in this branch, so their earlier visibility counts.
        m.a.itemIndex[QStringLiteral("cxDBRG_tipo_do_pagamento")] = 0;
    }
    TributosBradescoItau(m, suf, c);
    // The captions are switched together with their fields, so that a locked field does not keep
    // an active label.
    m.Hab({QStringLiteral("dbAgFornBradesco"), QStringLiteral("dbDigAgFornBradesco"), QStringLiteral("dbCcFornBradesco"),
           QStringLiteral("dbDigCcFornBradesco"), QStringLiteral("lblAgFornBradesco"),
           QStringLiteral("lblDigAgFornBradesco"), QStringLiteral("lblContaFornBradesco"),
           QStringLiteral("lblDigContaFornBradesco")},
          !Em(c, {"02", "10"}));
    // One row per option, matched by index in ItensHabilitados. Form 05 enables options 0, 2, 5
    // and 8; inserting a row in the middle would shift the meaning of those after it.
    ItensHabilitados(m, QStringLiteral("rgTipoServicoBradesco"),
                     {{"01", "02", "03", "05", "10", "41"},
                      {"01", "02", "03", "10", "41"},
                      {"01", "02", "03", "05", "10", "30", "31", "41", "43"},
                      {"16", "17", "18", "19", "21", "22", "25", "27"},
                      {"01", "02", "03", "04", "10", "41"},
                      {"01", "02", "03", "05", "10", "41"},
                      {"01", "02", "03", "10", "41"},
                      {"01", "02", "03", "10", "41"},
                      {"01", "02", "03", "05", "06", "10", "30", "31", "41", "43"}},
                     c);
    ItensHabilitados(m, QStringLiteral("rgTipoServicoDupBradesco"), {{"30", "31"}, {"13", "30", "31"}, {"19", "28"}}, c);
}

void Itau(Montagem &m, const QString &c) {
    const QString pc = QStringLiteral("pgFormaLancItau"), suf = QStringLiteral("Itau");
    // The codes are again grouped by sheet. The tax panels, account fields and service options
    // below the chain are set for any code, also for one that has no branch.
    if (Em(c, {"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"})) {
        m.Mostra(pc, QStringLiteral("TabCreditoCCItau"), kItau);
        Favorecido(m, suf, true, true);
    } else if (Em(c, {"13", "19", "28", "30", "31"})) {
        m.Mostra(pc, QStringLiteral("TabDupBancariaItau"), kItau);
        Favorecido(m, suf, true, true);
        // The payer panel shares the slip sheet with forms 13, 19 and 28, which do not use it, so
        // it is switched each time the sheet is shown.
        m.Vis({QStringLiteral("pnlPagadorItau")}, Em(c, {"30", "31"}));
        m.a.acoes << QStringLiteral("CarregaCamposBoleto");
    } else if (Em(c, {"16", "17", "18", "22"})) {
        m.Mostra(pc, QStringLiteral("TabTributoItau"), kItau);
        // Name shown, document hidden: here each has its own deciding panel, so a new line keeps
        // the payee's name and loses the document.
        Favorecido(m, suf, true, false);
    } else if (Em(c, {"25", "27"})) {
        m.Mostra(pc, QStringLiteral("TabIpvaItau"), kItau);
        Favorecido(m, suf, true, false);
    } else if (Em(c, {"45", "47"})) {
        // Sheet and tabs are set one by one instead of through Mostra, which would also hide the
        // tab TabCreditoCCItau. That tab gets no entry here and is not affected.
        m.a.folhaAtiva[pc] = QStringLiteral("tbPIX");
        m.Vis({QStringLiteral("aba:tbPIX")}, true);
        m.Vis({QStringLiteral("aba:TabDupBancariaItau"), QStringLiteral("aba:TabTributoItau"),
               QStringLiteral("aba:TabIpvaItau")},
              false);
        // As on the other Pix sheet, one form opens the key fields and the other the QR code, each
        // locking its opposite.
        const bool chave = c == QLatin1String("45");
        m.Hab({QStringLiteral("cxTipoChave"), QStringLiteral("memoChave")}, chave);
        m.Hab({QStringLiteral("memoQRCode")}, !chave);
        m.a.itemIndex[QStringLiteral("cxDBRG_itau_pix")] = 2;
    }
    TributosBradescoItau(m, suf, c);
    m.Hab({QStringLiteral("dbAgFornItau"), QStringLiteral("dbDigAgFornItau"), QStringLiteral("dbCcFornItau"),
           QStringLiteral("dbDigCcFornItau"), QStringLiteral("lblAgFornItau"), QStringLiteral("lblDigAgFornItau"),
           QStringLiteral("lblContaFornItau"), QStringLiteral("lblDigContaFornItau")},
          !Em(c, {"02", "10"}));
    // Form 60 appears in row 4 alone, so it leaves a single service option enabled. Form 07
    // appears in rows 2 and 8.
    ItensHabilitados(m, QStringLiteral("rgTipoServicoItau"),
                     {{"01", "02", "03", "05", "10", "41"},
                      {"01", "02", "03", "10", "41"},
                      {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"},
                      {"16", "17", "18", "19", "21", "22", "25", "27", "28", "29"},
                      {"01", "02", "03", "10", "41", "60"},
                      {"01", "02", "03", "05", "10", "41"},
                      {"01", "02", "03", "10", "41"},
                      {"01", "02", "03", "10", "41"},
                      {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"}},
                     c);
    // The slip sheet has its own group: form 19 enables option 2 alone, form 30 options 0 and 1.
    ItensHabilitados(m, QStringLiteral("rgTipoServicoDupItau"), {{"13", "30", "31"}, {"13", "30", "31"}, {"19", "28"}}, c);
}

void Real(Montagem &m, const QString &c) {
    const QString pc = QStringLiteral("pgFormaLancReal"), suf = QStringLiteral("Real");
    // The FGTS panel is left out of this list because the branches that need it set it by name.
    const QStringList tem = {"exercicio", "parcela", "receita", "outras", "ie", "divida", "tiposervico"};
    const bool fgts = m.Campo(QStringLiteral("PAGAMENTO_FGTS")).toInt() == 1;
    // Takes the full list of panels, the exercise included, since form 19 has no exercise panel. A
    // null rotulo leaves the caption as it is, which suits that form.
    auto tributo = [&](const QStringList &paineis, const char *rotulo) {
        m.Mostra(pc, QStringLiteral("TabTributoReal"), kReal);
        Favorecido(m, suf, false, false);
        PaineisTributo(m, suf, tem, paineis);
        m.Vis({QStringLiteral("pnlFGTSReal")}, false);
        if (rotulo) m.a.texto[QStringLiteral("lblExercicio")] = S(rotulo);
    };
    if (Em(c, {"01", "02", "03", "10", "20", "41", "43"})) {
        m.Mostra(pc, QStringLiteral("TabCreditoCCReal"), kReal);
        Favorecido(m, suf, true, true);
        // Both panels are hidden for four of the seven credit forms; for 20, 41 and 43 they get no
        // entry.
        if (Em(c, {"01", "02", "03", "10"})) m.Vis({QStringLiteral("pnlDataExercicio"), QStringLiteral("pnlFGTSReal")}, false);
    } else if (c == QLatin1String("11")) {
        m.Mostra(pc, QStringLiteral("TabDupBancariaReal"), kReal);
        // Follows Mostra, which has hidden the tab, and brings it back if the FGTS flag is set.
        // The slip sheet remains active in both cases.
        m.a.visivel[QStringLiteral("aba:TabTributoReal")] = fgts;
        Favorecido(m, suf, true, false);
        m.Vis({QStringLiteral("pnlFGTSReal")}, fgts);
        // With the flag set, the purpose code of the line is left as it stands; otherwise 98
        // replaces it, in edit too.
        if (!fgts) m.Escreve(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("98"));
        m.a.acoes << QStringLiteral("CarregaCamposBoleto");
    } else if (c == QLatin1String("16")) {
        tributo({"exercicio", "outras", "tiposervico"}, "Exercício (\"DDMMAAAA\")");
        // Form 17 has the same panels but locks these two, so both branches state the setting.
        // Form 18 and the state tax forms do not touch it.
        m.Hab({QStringLiteral("lblReferenciaTributo"), QStringLiteral("dbeReferenciaTributo")}, true);
    } else if (c == QLatin1String("17")) {
        tributo({"exercicio", "outras", "tiposervico"}, "Exercício (\"MMAAAA\")");
        m.Hab({QStringLiteral("lblReferenciaTributo"), QStringLiteral("dbeReferenciaTributo")}, false);
    } else if (c == QLatin1String("18")) {
        tributo({"exercicio", "receita", "outras", "tiposervico"}, "Exercício (\"DDMMAAAA\")");
    } else if (c == QLatin1String("19")) {
        // Shows the service type panel and hides the rest of the tab's tax panels, so there is no
        // exercise caption to set.
        tributo({"tiposervico"}, nullptr);
    } else if (Em(c, {"22", "23", "24"})) {
        tributo({"exercicio", "parcela", "ie", "divida", "tiposervico"}, "Exercício (\"MMAAAA\")");
    } else if (Em(c, {"25", "26", "27"})) {
        m.Mostra(pc, QStringLiteral("TabIpvaReal"), kReal);
        Favorecido(m, suf, false, false);
    } else if (Em(c, {"30", "31"})) {
        m.Mostra(pc, QStringLiteral("TabDupBancariaReal"), kReal);
        Favorecido(m, suf, true, true);
        m.a.acoes << QStringLiteral("CarregaCamposBoleto");
    }
    // These last entries depend on the code alone and are made for each form, which undoes the
    // locks of the form shown before. The bank is locked just for 01, the account for 02 and 10.
    m.Vis({QStringLiteral("pnlParcelaIpvaReal")}, c != QLatin1String("27"));
    m.Hab({QStringLiteral("dbeCodBancoFornReal"), QStringLiteral("psqBancoReal1")}, c != QLatin1String("01"));
    m.Hab({QStringLiteral("dbCcFornReal"), QStringLiteral("dbDigCcFornReal")}, !Em(c, {"02", "10"}));
    m.Hab({QStringLiteral("rgTipoServicoDupReal")}, !Em(c, {"30", "31"}));
    m.Vis({QStringLiteral("ckPagFGTSReal")}, c == QLatin1String("11"));
}

void Unibanco(Montagem &m, const QString &c) {
    const QString pc = QStringLiteral("pgFormaLancUnb"), suf = QStringLiteral("Unb");
    // Tax forms of this bank. The payee's name stays visible and the document does not, so
    // DefaultsFavorecido keeps the first and clears the second on a new line.
    auto tributo = [&](const QStringList &paineis, const char *rotulo, bool referencia) {
        m.Mostra(pc, QStringLiteral("TabTributoUnb"), kUnb);
        Favorecido(m, suf, true, false);
        PaineisTributo(m, suf, {"exercicio", "receita", "outras", "tiposervico"}, paineis);
        m.Vis({QStringLiteral("pnlTipoDocumentoTribUnb")}, c == QLatin1String("07"));
        // These panels are not in the list given to PaineisTributo, so they have to be hidden by
        // name.
        m.Vis({QStringLiteral("pnlFGTSUnb"), QStringLiteral("pnlParcelaTributoUnb"), QStringLiteral("pnlIeTributoUnb"),
               QStringLiteral("pnlDividaAtivaTributoUnb")},
              false);
        m.a.texto[QStringLiteral("lblExercicioUnb")] = S(rotulo);
        m.Hab({QStringLiteral("lblReferenciaTributoUnb"), QStringLiteral("dbeReferenciaTributoUnb")}, referencia);
    };
    // The codes have meanings of their own at this bank: 05, 06 and 07 are taxes here, whereas 05
    // is a savings account credit in the list of bank 1. Branches cannot be carried over from one
    // bank to another by code.
    if (Em(c, {"01", "02", "03", "04"})) {
        m.Mostra(pc, QStringLiteral("TabCreditoCCUnb"), kUnb);
        Favorecido(m, suf, true, true);
    } else if (Em(c, {"30", "31"})) {
        m.Mostra(pc, QStringLiteral("TabDupBancariaUnb"), kUnb);
        Favorecido(m, suf, true, true);
        m.a.acoes << QStringLiteral("CarregaCamposBoleto");
    } else if (c == QLatin1String("05")) {
        tributo({"exercicio", "receita", "outras", "tiposervico"}, "Exercício (AAAAMMDD)", false);
    } else if (c == QLatin1String("06")) {
        tributo({"exercicio", "outras", "tiposervico"}, "Exercício (AAAAMMDD)", true);
    } else if (c == QLatin1String("07")) {
        tributo({"exercicio", "outras", "tiposervico"}, "Exercício (AAAAMM)", true);
    }
    // Repeated outside the tax branches so that a change from 05 or 07 to a credit or slip form
    // also hides these controls.
    m.Vis({QStringLiteral("pnlReceitaTributoUnb")}, c == QLatin1String("05"));
    m.Vis({QStringLiteral("psqCodPagGPSUnb")}, c == QLatin1String("07"));
    m.Hab({QStringLiteral("rgCamaraCompensacaoUnb:2")}, c == QLatin1String("01"));
    // Options 0 to 3 belong to forms 01 and 02, options 4 and 5 to form 04. Form 03 therefore
    // disables all six.
    for (int i = 0; i < 4; ++i) m.a.habilitado[QStringLiteral("rgTipoServicoUnb:%1").arg(i)] = Em(c, {"01", "02"});
    // An empty code counts like 04, so a line with no form chosen yet still has these two options
    // open.
    for (int i = 4; i < 6; ++i) m.a.habilitado[QStringLiteral("rgTipoServicoUnb:%1").arg(i)] = c.isEmpty() || c == QLatin1String("04");
}

void Citibank(Montagem &m, const QString &c) {
    const QString pc = QStringLiteral("pgFormaLancCtb"), suf = QStringLiteral("Ctb");
    // The codes have three digits at this bank, and the comparison is exact, so "71" would not
    // select the credit sheet.
    if (Em(c, {"071", "072", "073", "083"})) {
        m.Mostra(pc, QStringLiteral("TabCreditoCCCtb"), kCtb);
        Favorecido(m, suf, true, true);
    } else if (c == QLatin1String("081")) {
        m.Mostra(pc, QStringLiteral("TabDupBancariaCtb"), kCtb);
        Favorecido(m, suf, true, true);
        m.a.acoes << QStringLiteral("CarregaCamposBoleto");
    }
    m.Vis({QStringLiteral("pnlFilialCCCtb")}, c == QLatin1String("073"));
    // Asked after the branches, since Mostra may have just changed the tab: form 081 has hidden it
    // and queues nothing. For a code without a branch the form's earlier state takes part in the
    // answer.
    if (m.Visivel(QStringLiteral("aba:TabCreditoCCCtb"))) m.a.acoes << QStringLiteral("edtFilialCtbExit");
}

// The panel that decides, per bank, whether a payee name (identidade) or a
// payee document (dados) stays on a new line.
QString PainelDecisivo(Aba aba, bool dados) {
    // Where dados is not looked at, one control decides on both name and document. Two tabs are
    // judged by the tab itself, hence the "aba:" names. With no default in the switch, a compiler
    // can warn when a new tab is added and forgotten here.
    switch (aba) {
    case Aba::Itau: return dados ? QStringLiteral("pnlDadosFavorecidoItau") : QStringLiteral("pnlFavorecidoItau");
    case Aba::Bradesco: return QStringLiteral("aba:TabBradesco");
    case Aba::BradescoCNAB240: return QStringLiteral("pnlDadosFavorecidoBradesco");
    case Aba::Brasil: return dados ? QStringLiteral("pnlDadosFavorecidoBB") : QStringLiteral("pnlFavorecidoBB");
    case Aba::Santander:
        return dados ? QStringLiteral("pnlDadosFavorecidoSantander") : QStringLiteral("pnlFavorecidoSantander");
    case Aba::Banrisul: return QStringLiteral("PnlBanrisulFavorecido");
    case Aba::Safra: return QStringLiteral("PnlSafraFavorecido");
    case Aba::Real: return dados ? QStringLiteral("pnlDadosFavorecidoReal") : QStringLiteral("pnlFavorecidoReal");
    case Aba::Unibanco: return dados ? QStringLiteral("pnlDadosFavorecidoUnb") : QStringLiteral("pnlFavorecidoUnb");
    case Aba::Citibank: return dados ? QStringLiteral("pnlDadosFavorecidoCtb") : QStringLiteral("pnlFavorecidoCtb");
    case Aba::HSBC: return QStringLiteral("aba:TabHSBC");
    case Aba::Sofisa: return QStringLiteral("pnlSofisaFavorecido");
    case Aba::Sicoob: return QStringLiteral("PnlFavorecidoCPF_CNPJSicoob");
    case Aba::Nenhuma: break;
    }
    return {};
}

// Completes payer, payee and guarantor once the bank's panels are settled. The numbered steps
// build on one another: each reads through Campo what the earlier ones wrote, and the last ones
// clear what the chosen form does not show. Moving the clearing to the front would let the filling
// steps put the values back. Steps 2 and 4 also run while an existing line is edited; the others
// need a new line.
void DefaultsFavorecido(Montagem &m, Aba aba) {
    const bool insercao = m.e.estado == Estado::Insercao;
    const QVariantMap &t = m.e.titulo;
    auto vis = [&](const char *n) { return m.Visivel(QString::fromLatin1(n)); };
    // Compares with the tab chosen for the bank; it does not look at any visibility, unlike vis,
    // which asks the arrangement about a single control.
    auto abaVisivel = [&](Aba a) { return aba == a; };
    // Writes without looking at the state of the line, so it depends on the early return for
    // browsing. Within an edit, each step checks for itself whether it may write.
    auto set = [&](const char *campo, const QVariant &v) { m.a.valores[QString::fromLatin1(campo)] = v; };
    auto campo = [&](const char *n) { return m.Campo(QString::fromLatin1(n)); };
    // Nothing may be proposed while the line is browsed. This return stands before the first use
    // of set, and must stay there.
    if (m.e.estado == Estado::Navegacao) return;
    // 1. the supplier's name
    if (insercao && Vazio(campo("RAZAO_SOCIAL_FAVORECIDO")) &&
        ((abaVisivel(Aba::BradescoCNAB240) && vis("pnlFavorecidoBradesco")) ||
         (abaVisivel(Aba::Brasil) && vis("pnlFavorecidoBB")) || (abaVisivel(Aba::Real) && vis("pnlFavorecidoReal")) ||
         (abaVisivel(Aba::Santander) && vis("pnlFavorecidoSantander")) ||
         (abaVisivel(Aba::Unibanco) && vis("pnlFavorecidoUnb")) || (abaVisivel(Aba::Citibank) && vis("pnlFavorecidoCtb")) ||
         abaVisivel(Aba::Bradesco) || abaVisivel(Aba::BradescoCNAB240) || abaVisivel(Aba::HSBC) ||
         (abaVisivel(Aba::Sicoob) && vis("PnlFavorecidoSicoob"))))
        set("RAZAO_SOCIAL_FAVORECIDO", t.value(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")));
    // 2. the issuing company as payer, the payee as guarantor
    const bool itau = abaVisivel(Aba::Itau) && vis("pnlFavorecidoItau");
    // Step 1 does not cover this tab, so the guarantor's name is copied from whatever payee the
    // line already holds. The copy precedes step 5, so on a new line with a third payee the
    // guarantor keeps the earlier name.
    if (itau) {
        // An existing guarantor is kept. If the payee's name is empty as well, the entry written
        // is empty too.
        if (Vazio(campo("RAZAO_SOCIAL_SACADOR"))) set("RAZAO_SOCIAL_SACADOR", campo("RAZAO_SOCIAL_FAVORECIDO"));
        // Name, person type and document of the payer go in together, and the name alone decides:
        // a document standing without a name is overwritten. Without data of the local company the
        // payer is left alone.
        if (!m.e.empresaLocal.isEmpty() && Vazio(campo("RAZAO_SOCIAL_PAGADOR"))) {
            set("RAZAO_SOCIAL_PAGADOR", m.e.empresaLocal.value(QStringLiteral("RAZAO_SOCIAL")));
            set("TIPO_PESSOA_PAGADOR", m.e.empresaLocal.value(QStringLiteral("TIPO_PESSOA")));
            set("CNPJ_CPF_PAGADOR", m.e.empresaLocal.value(QStringLiteral("CGC")));
        }
    }
    // 3. the supplier's document
    if (insercao && Vazio(campo("CNPJ_CPF_FAVORECIDO")) &&
        (abaVisivel(Aba::HSBC) || abaVisivel(Aba::Bradesco) || (abaVisivel(Aba::Brasil) && vis("pnlDadosFavorecidoBB")) ||
         (abaVisivel(Aba::Real) && vis("pnlDadosFavorecidoReal")) ||
         (abaVisivel(Aba::Unibanco) && vis("pnlDadosFavorecidoUnb")) ||
         (abaVisivel(Aba::Citibank) && vis("pnlDadosFavorecidoCtb")) ||
         (abaVisivel(Aba::Santander) && vis("pnlFavorecidoSantander")) ||
         (abaVisivel(Aba::BradescoCNAB240) && vis("pnlFavorecidoBradesco")) ||
         (abaVisivel(Aba::Sicoob) && vis("PnlFavorecidoSicoob")))) {
        set("TIPO_PESSOA_FAVORECIDO", t.value(QStringLiteral("TIPO_PESSOA_FORNECEDOR")));
        set("CNPJ_CPF_FAVORECIDO", t.value(QStringLiteral("CGC_FORNECEDOR")));
    }
    // 4.
    if (itau && Vazio(campo("CNPJ_CPF_SACADOR"))) {
        set("TIPO_PESSOA_SACADOR", campo("TIPO_PESSOA_FAVORECIDO"));
        set("CNPJ_CPF_SACADOR", campo("CNPJ_CPF_FAVORECIDO"));
    }
    // 5. a third payee of the title is the payee
    const QVariant favorecido = t.value(QStringLiteral("CODIGO_FAVORECIDO"));
    // A payee code of 0 means none, which Vazio would not report, hence the second test. Unlike
    // steps 1 and 3, this one does not ask whether the fields are empty: bank, agency, account,
    // document and name are replaced as a set, so that no part of the supplier's data mixes with
    // the third payee's account.
    if (insercao && !Vazio(favorecido) && favorecido.toLongLong() != 0) {
        set("TIPO_PESSOA_FAVORECIDO", t.value(QStringLiteral("TIPO_PESSOA_FORNECEDOR")));
        set("CNPJ_CPF_FAVORECIDO", t.value(QStringLiteral("CGC_FAVORECIDO")));
        set("CODIGO_BANCO_FORNECEDOR", t.value(QStringLiteral("CODIGO_BANCO_FAVORECIDO_CCE")));
        set("CODIGO_AGENCIA_FORNECEDOR", t.value(QStringLiteral("AGENCIA_FAVORECIDO_CCE")));
        set("CONTA_CORRENTE_FORNECEDOR", t.value(QStringLiteral("CONTA_FAVORECIDO_CCE")));
        set("DIGITO_AGENCIA_FORNECEDOR", t.value(QStringLiteral("DIGITO_AGENCIA_CCE")));
        set("DIGITO_CONTA_FORNECEDOR", t.value(QStringLiteral("DIGITO_CONTA_FAVORECIDO_CCE")));
        set("RAZAO_SOCIAL_FAVORECIDO", t.value(QStringLiteral("RAZAO_FAVORECIDO")));
    }
    // 6, 7. what the bank's panel does not show does not stay
    if (insercao && aba != Aba::Nenhuma) {
        // Applies to the outcome of step 5 as well, so even a third payee's name is cleared if the
        // deciding panel is hidden. For bank 1, form 16 hides both panels and clears name and
        // document, while form 11 shows just the name panel, so the name stays and the document
        // goes.
        if (!Vazio(campo("RAZAO_SOCIAL_FAVORECIDO")) && !m.Visivel(PainelDecisivo(aba, false)))
            set("RAZAO_SOCIAL_FAVORECIDO", QVariant());
        // The document is what is tested, and the person type goes with it, since it says nothing
        // without the document.
        if (!Vazio(campo("CNPJ_CPF_FAVORECIDO")) && !m.Visivel(PainelDecisivo(aba, true))) {
            set("TIPO_PESSOA_FAVORECIDO", QVariant());
            set("CNPJ_CPF_FAVORECIDO", QVariant());
        }
    }
}

} // namespace

// ---------------------------------------------------------------- tabs and lists

Aba AbaDoBanco(qint64 banco, const QString &leiaute) {
    // The bank's number alone selects the tab, except for 237, where the layout decides as well. A
    // bank not listed gets Nenhuma, for which no bank function runs and DefaultsFavorecido skips
    // its clearing steps.
    switch (banco) {
    case 1: return Aba::Brasil;
    case 33: return Aba::Santander;
    case 41: return Aba::Banrisul;
    // Just the text "CNAB 240", after trimming, selects the second tab; an empty layout or any
    // other spelling, such as "CNAB240", falls back to the first.
    case 237: return leiaute.trimmed() == QLatin1String("CNAB 240") ? Aba::BradescoCNAB240 : Aba::Bradesco;
    case 341: return Aba::Itau;
    case 356: return Aba::Real;
    case 399: return Aba::HSBC;
    case 409: return Aba::Unibanco;
    case 422: return Aba::Safra;
    case 637: return Aba::Sofisa;
    case 745: return Aba::Citibank;
    case 756: return Aba::Sicoob;
    default: return Aba::Nenhuma;
    }
}

QString NomeAba(Aba aba) {
    // The spelling of the names is irregular, "Tab", "tab" and "TbS", and they serve as keys, so
    // they must be kept letter for letter. Nenhuma leaves the switch and yields an empty name.
    switch (aba) {
    case Aba::Brasil: return QStringLiteral("TabBrasil");
    case Aba::Santander: return QStringLiteral("TabSantander");
    case Aba::Banrisul: return QStringLiteral("tabBanrisul");
    case Aba::Bradesco: return QStringLiteral("TabBradesco");
    case Aba::BradescoCNAB240: return QStringLiteral("TabBradescoCNAB240");
    case Aba::Itau: return QStringLiteral("TabItau");
    case Aba::Real: return QStringLiteral("TabReal");
    case Aba::HSBC: return QStringLiteral("TabHSBC");
    case Aba::Unibanco: return QStringLiteral("TabUnibanco");
    case Aba::Safra: return QStringLiteral("tabSafra");
    case Aba::Sofisa: return QStringLiteral("tabSofisa");
    case Aba::Citibank: return QStringLiteral("TabCitibank");
    case Aba::Sicoob: return QStringLiteral("TbSSicoob");
    case Aba::Nenhuma: break;
    }
    return {};
}

QVector<Aba> TodasAsAbas() {
    // Every tab except Nenhuma. The list is kept by hand, so a new value of the enum has to be
    // added here too.
    return {Aba::Brasil, Aba::Santander, Aba::Banrisul, Aba::Bradesco, Aba::BradescoCNAB240, Aba::Itau, Aba::Real,
            Aba::HSBC, Aba::Unibanco, Aba::Safra, Aba::Sofisa, Aba::Citibank, Aba::Sicoob};
}

// The lists are built once, on the first call, and live until the program ends, so the returned
// reference stays valid. The position of an entry matters: CodigoDoItem and PosicaoNaLista
// translate between it and the code, so a list shown on screen has to keep this order.
const QVector<ItemForma> &ListaFormaLancamento(Aba aba) {
    // Texts are read as UTF-8 for their accents; codes are plain digits, for which Latin-1 is
    // enough.
    auto l = [](std::initializer_list<std::pair<const char *, const char *>> itens) {
        QVector<ItemForma> v;
        for (const auto &[t, c] : itens) v.append({QString::fromUtf8(t), QString::fromLatin1(c)});
        return v;
    };
    static const QVector<ItemForma> bradesco = l({{"Crédito Conta Corrente", "01"},
                                                  {"Cheque OP - Ordem Pagamento", "02"},
                                                  {"DOC - Documento Ordem de Crédito", "03"},
                                                  {"Crédito Conta Corrente Real Time", "05"},
                                                  {"TED CIP", "07"},
                                                  {"TED STR", "08"},
                                                  {"Título de Terceiro (Boleto Bancário)", "31"},
                                                  {"Rastreamento de Titulo (DDA)", "30"}});
    // The last entry, at position 8, is a blank text with an empty code and lets the form be taken
    // back. PosicaoNaLista can find it by its text " " but not by its code, because an empty code
    // is not searched for.
    static const QVector<ItemForma> hsbc = l({{"Crédito Conta Corrente", "01"},
                                              {"Crédito Administrativo", "02"},
                                              {"DOC - Documento de Crédito", "03"},
                                              {"Crédito em Conta Poupança", "05"},
                                              {"Emissão de Cheque Salário", "07"},
                                              {"Arrecadação de Tributos Federais", "34"},
                                              {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30"},
                                              {"Liquidação de Títulos em Carteira em outros Bancos", "31"},
                                              {" ", ""}});
    static const QVector<ItemForma> brasil = l({{"Crédito em Conta Corrente", "01"},
                                                {"Crédito Administrativo", "02"},
                                                {"DOC/TED - Documento de Crédito", "03"},
                                                {"Cartão Salário", "04"},
                                                {"Crédito em Conta Poupança", "05"},
                                                {"OP à disposição", "10"},
                                                {"Liquidação de Títulos do próprio Banco", "30"},
                                                {"Pagamento de Títulos de outros Bancos", "31"},
                                                {"Pagamento de Contas e Tributos com Código de Barras", "11"},
                                                {"Tributo - DARF Normal", "16"},
                                                {"Tributo - GPS (Guia da Previdência Social)", "17"},
                                                {"Tributo - DARF Simples", "18"},
                                                {"Tributo - DARJ", "21"},
                                                {"Tributo - GARE-SP ICMS", "22"},
                                                {"Tributo - GARE-SP DR", "23"},
                                                {"Tributo - GARE-SP ITCMD", "24"}});
    static const QVector<ItemForma> real = l({{"Crédito em Conta Corrente", "01"},
                                              {"Cheque Pagamento / Administrativo", "02"},
                                              {"DOC / TED", "03"},
                                              {"Recibo (OP à Disposição)", "10"},
                                              {"Pagamento de Contas e Tributos com Código de Barras", "11"},
                                              {"Tributo - DARF Normal", "16"},
                                              {"Tributo - GPS (Guia da Previdência Social)", "17"},
                                              {"Tributo - DARF Simples", "18"},
                                              {"Pagamento com Autenticação", "20"},
                                              {"Tributo - GARE SP ICMS", "22"},
                                              {"Tributo - GARE SP DR", "23"},
                                              {"Tributo - GARE SP ITCMD", "24"},
                                              {"Tributo - IPVA SP", "25"},
                                              {"Tributo - Licenciamento SP", "26"},
                                              {"Tributo - DPVAT SP", "27"},
                                              {"Liquidação de Títulos do Próprio Banco", "30"},
                                              {"Pagamento de Títulos de Outros Bancos", "31"},
                                              {"TED - Outra Titularidade", "41"},
                                              {"TED - Mesma Titularidade", "43"}});
    // Not in the order of the codes: 05 stands at position 6, after the slip forms 30 and 31.
    // Position and code must not be derived from each other.
    static const QVector<ItemForma> unibanco =
        l({{"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01"},
           {"Crédito em Conta Corrente do Unibanco", "02"},
           {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03"},
           {"Ordem Pagamento/Cheque Administrativo", "04"},
           {"Liquidação de Títulos do Próprio Banco", "30"},
           {"Pagamento de Títulos de Outros Bancos", "31"},
           {"Tributo - DARF Simples", "05"},
           {"Tributo - DARF Normal", "06"},
           {"Tributo - GPS (Guia da Previdência Social)", "07"}});
    // Three-digit codes, in line with the comparisons in Citibank; shortening them here would stop
    // its branches from matching.
    static const QVector<ItemForma> citibank =
        l({{"DOC COMPE", "071"},
           {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072"},
           {"Cheque administrativo", "073"},
           {"Pagamento de título bancário (Ficha de Compensação)", "081"},
           {"TED (novo)", "083"}});
    // The two Pix forms stand at the end, at positions 21 and 22, so the entries before them keep
    // their positions.
    static const QVector<ItemForma> itau = l({{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"},
                                              {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02"},
                                              {"DOC \"C\"", "03"},
                                              {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"},
                                              {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"},
                                              {"DOC \"D\"", "07"},
                                              {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10"},
                                              {"PAGAMENTO DE CONCESSIONÁRIAS", "13"},
                                              {"DARF NORMAL", "16"},
                                              {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"},
                                              {"DARF SIMPLES", "18"},
                                              {"IPTU", "19"},
                                              {"GARE - SP ICMS", "22"},
                                              {"IPVA", "25"},
                                              {"DPVAT", "27"},
                                              {"GR-PR - COM CÓDIGO DE BARRAS", "28"},
                                              {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"},
                                              {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"},
                                              {"TED - OUTRO TITULAR", "41"},
                                              {"TED - MESMO TITULAR", "43"},
                                              {"CARTÃO SALÁRIO", "60"},
                                              {"PIX TRANSFERÊNCIA", "45"},
                                              {"PIX QR-CODE", "47"}});
    static const QVector<ItemForma> santander =
        l({{"Crédito em Conta Corrente", "01"},
           {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03"},
           {"Crédito em Conta Poupança", "05"},
           {"Ordem de Pagamento/Recibo", "10"},
           {"Pagamento de Contas e Tributos com Código de Barras", "11"},
           {"Tributo - DARF Normal", "16"},
           {"Tributo - GPS (Guia da Previdência Social)", "17"},
           {"Tributo - DARF Simples", "18"},
           {"Caixa \"Autenticação\"", "20"},
           {"Tributo - GARE SP ICMS", "22"},
           {"Tributo - GARE SP DR", "23"},
           {"Tributo - GARE SP ITCMD", "24"},
           {"Tributo - IPVA SP, RS e MG", "25"},
           {"Tributo - LICENCIAMENTO SP, RS e MG", "26"},
           {"Tributo - DPVAT SP, RS e MG", "27"},
           {"Liquidação de Títulos do Próprio Banco", "30"},
           {"Liquidação de Títulos outros Bancos", "31"},
           {"Ordem de Crédito por Teleprocessamento - OCT", "35"}});
    // sorted; the stored texts keep their trailing tab (and blank)
    static const QVector<ItemForma> bradesco240 = l({{"Cadastro de favorecidos \t", "99"},
                                                     {"Cartão Salário\t", "04"},
                                                     {"Cheque Pagamento / Administrativo\t", "02"},
                                                     {"Crédito em Conta Corrente\t", "01"},
                                                     {"Crédito em Conta Poupança\t", "05"},
                                                     {"Débito em Conta Corrente\t", "50"},
                                                     {"Depósito Judicial em Conta Corrente\t", "71"},
                                                     {"Depósito Judicial em Poupança\t", "72"},
                                                     {"DOC/TED\t", "03"},
                                                     {"Extrato de Conta Corrente\t", "40"},
                                                     {"Extrato de Conta Investimento\t", "73"},
                                                     {"Extrato para Gestão de Caixa\t", "70"},
                                                     {"Liquidação de Títulos do Próprio Banco", "30"},
                                                     {"OP à Disposição\t", "10"},
                                                     {"Pagamento com Autenticação\t", "20"},
                                                     {"Pagamento de Contas e Tributos com Código de Barras\t", "11"},
                                                     {"Pagamento de Títulos de Outros Bancos", "31"},
                                                     {"Pix QR-CODE", "47"},
                                                     {"Pix Transferência", "45"},
                                                     {"TED - Mesma Titularidade \t", "43"},
                                                     {"TED - Outra Titularidade \t", "41"},
                                                     {"TED para Transferência de Conta Investimento\t", "44"},
                                                     {"Tributo - DARF Normal\t", "16"},
                                                     {"Tributo - DARF Simples\t", "18"},
                                                     {"Tributo - DARJ\t", "21"},
                                                     {"Tributo - DPVAT\t", "27"},
                                                     {"Tributo - GARE-SP DR\t", "23"},
                                                     {"Tributo - GARE-SP ICMS\t", "22"},
                                                     {"Tributo - GARE-SP ITCMD\t", "24"},
                                                     {"Tributo - GPS (Guia da Previdência Social)\t", "17"},
                                                     {"Tributo - IPTU - Prefeituras\t", "19"},
                                                     {"Tributo - IPVA\t", "25"},
                                                     {"Tributo - Licenciamento\t", "26"}});
    static const QVector<ItemForma> nenhuma;
    switch (aba) {
    case Aba::Bradesco: return bradesco;
    case Aba::HSBC: return hsbc;
    case Aba::Brasil: return brasil;
    case Aba::Real: return real;
    case Aba::Unibanco: return unibanco;
    case Aba::Citibank: return citibank;
    case Aba::Itau: return itau;
    case Aba::Santander: return santander;
    case Aba::BradescoCNAB240: return bradesco240;
    // Tabs without a fixed list, Nenhuma among them, share one empty list. Callers can therefore
    // take its size and search it without a special case.
    default: return nenhuma;
    }
}

// Accepts any position, also the -1 that PosicaoNaLista returns for "not found", and answers with
// an empty code outside the list. For the HSBC tab position 5 gives "34" and position 9 gives an
// empty string.
QString CodigoDoItem(Aba aba, int posicao) {
    const auto &lista = ListaFormaLancamento(aba);
    return posicao >= 0 && posicao < lista.size() ? lista[posicao].codigo : QString();
}

// Searches the whole list by text first and turns to the code if no text matches, so a text match
// further down beats a code match higher up. With "IPTU" and code "30" on the Itau tab the answer
// is 11, not 16. The text must match exactly, trailing tab included; a trimmed text from the CNAB
// 240 list is found by its code instead.
int PosicaoNaLista(Aba aba, const QString &descricao, const QString &codigo) {
    const auto &lista = ListaFormaLancamento(aba);
    for (int i = 0; i < lista.size(); ++i)
        if (!descricao.isEmpty() && lista[i].texto == descricao) return i;
    for (int i = 0; i < lista.size(); ++i)
        if (!codigo.isEmpty() && lista[i].codigo == codigo) return i;
    // Reached also when both arguments are empty, as each pass ignores an empty key.
    return -1;
}

// ---------------------------------------------------------------- arrangements

Arranjo ArranjaBradescoPagfor(const EntradaForma &e, const QString &c, bool escolha) {
    // Builds a complete arrangement of its own, which MostraFormaLancamento merges into a larger
    // one. The flag escolha makes a difference for form 31 alone.
    Montagem m(e);
    const QString pc = QStringLiteral("PageControl2");
    const QStringList folhas = {QStringLiteral("TabSheet_cc"), QStringLiteral("TabSheet_doc"),
                                QStringLiteral("TabSheet_terceiro"), QStringLiteral("TabSheet_ChequeOp"),
                                QStringLiteral("TabDDA")};
    // Common part of each form: shows the page control and activates one sheet. A null titulo
    // keeps the present caption, and valorEditavel has three cases: true and false switch DBEdit1,
    // nullopt makes no entry for it, as for form 30.
    auto folha = [&](const char *nome, const char *titulo, std::optional<bool> valorEditavel) {
        m.Vis({pc}, true);
        m.Mostra(pc, QString::fromLatin1(nome), folhas);
        if (titulo) m.a.texto[QString::fromLatin1(nome)] = S(titulo);
        if (valorEditavel) m.a.habilitado[QStringLiteral("DBEdit1")] = *valorEditavel;
    };
    // Forms 03, 07 and 08 share this sheet and differ in the caption and two flags. DBEdit1 is
    // open for 03 and 08 and locked for 07; the second flag shows Label2 and its date edit for 07
    // and 08.
    auto doc = [&](const char *titulo, bool valor, bool hora) {
        folha("TabSheet_doc", titulo, valor);
        m.Hab({QStringLiteral("AdrockRadioGroup2"), QStringLiteral("AdrockRadioGroup4"), QStringLiteral("AdrockRadioGroup3")}, true);
        m.a.acoes << QStringLiteral("AdrockRadioGroup2Click");
        m.Vis({QStringLiteral("Label2"), QStringLiteral("AdrockDBDateTimeEdit4")}, hora);
    };
    const bool bancoVazio = Vazio(m.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")));
    // An empty bank converts to 0, which is enough for the "greater than 0" test of form 31. Form
    // 30 compares with 237, which 0 would pass, so it needs bancoVazio too.
    const qint64 bancoForn = m.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).toLongLong();
    if (c == QLatin1String("01")) {
        folha("TabSheet_cc", "Crédito em Conta Corrente", true);
        // Clears the instruction in edit as well as on a new line; in browsing Escreve drops it.
        m.Escreve(QStringLiteral("INSTRUCAO"), QVariant());
        // Form 05 uses the same sheet with the opposite setting. Each of the two therefore states
        // both pairs, or the controls of the one chosen before would stay on screen.
        m.Vis({QStringLiteral("Label45"), QStringLiteral("AdrockRadioGroup5")}, true);
        m.Vis({QStringLiteral("Label3"), QStringLiteral("AdrockDBDateTimeEdit1")}, false);
        // A default for new lines; an existing line keeps its document type when it is edited.
        m.EscreveNaInsercao(QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("05"));
    } else if (c == QLatin1String("02")) {
        folha("TabSheet_ChequeOp", nullptr, false);
    } else if (c == QLatin1String("03")) {
        doc("DOC - Documento de Ordem de Crédito", true, false);
    } else if (c == QLatin1String("05")) {
        folha("TabSheet_cc", "Crédito em Conta Corrente Real Time", true);
        m.Vis({QStringLiteral("Label45"), QStringLiteral("AdrockRadioGroup5")}, false);
        m.Vis({QStringLiteral("Label3"), QStringLiteral("AdrockDBDateTimeEdit1")}, true);
    } else if (c == QLatin1String("07")) {
        doc("TED CIP", false, true);
        m.EscreveNaInsercao(QStringLiteral("CAMPO_LIVRE"), QStringLiteral("C"));
    } else if (c == QLatin1String("08")) {
        doc("TED STR", true, true);
    } else if (c == QLatin1String("31")) {
        // Without escolha neither the page control's visibility nor its active page is set, so
        // opening a stored line does not move the user to another page.
        if (escolha) folha("TabSheet_terceiro", nullptr, false);
        else {
            // the slip sheet's tab alone, without making it active
            for (const QString &f : folhas) m.a.visivel[QStringLiteral("aba:") + f] = f == QLatin1String("TabSheet_terceiro");
            m.a.habilitado[QStringLiteral("DBEdit1")] = false;
        }
        // Queued when a bank is already filled in, so there is something for the handler to work
        // on.
        if (bancoForn > 0) m.a.acoes << QStringLiteral("edBancoExit");
    } else if (c == QLatin1String("30")) {
        folha("TabDDA", "Rastreamento de Titulos (DDA)", std::nullopt);
        // The panel appears for a supplier's bank other than 237. No bank hides it, 237 hides it,
        // 341 shows it.
        m.Vis({QStringLiteral("Panel14")}, !bancoVazio && bancoForn != 237);
    }
    return m.a;
}

Arranjo ArranjaHSBC(const EntradaForma &e, const QString &c, bool escolha) {
    Montagem m(e);
    const QString pc = QStringLiteral("PageControl3");
    const QStringList folhas = {QStringLiteral("TabSheet1"), QStringLiteral("TabSheet2")};
    // Taken once, before the branches write anything. Later tests thus see the bank the line came
    // with, even after padraoBanco has recorded 399.
    const QString bancoForn = m.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).toString().trimmed();
    // Proposes the tab's own bank, 399, when a form has just been chosen and no bank is filled in.
    // The exit handler is queued with it because a value set by code does not pass through the
    // user leaving the field. The credit and slip sheets have different fields, so the handler's
    // name is a parameter.
    auto padraoBanco = [&](const char *exitHandler) {
        if (escolha && bancoForn.isEmpty()) {
            m.Escreve(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("399"));
            m.a.acoes << QString::fromLatin1(exitHandler);
        }
    };
    // All credit forms use TabSheet1, so each states every switch. Form 02 opens the agency but
    // not the account, 05 the account but not the agency, and 07 neither. The last flag is true
    // for form 34 alone.
    auto credito = [&](const char *titulo, bool finalidade, bool agencia, bool conta, bool gps) {
        m.Vis({pc}, true);
        m.Mostra(pc, QStringLiteral("TabSheet1"), folhas);
        m.a.texto[QStringLiteral("TabSheet1")] = S(titulo);
        m.Hab({QStringLiteral("AdrockDBRadioGroup12")}, finalidade);
        m.Hab({QStringLiteral("DBEdit7"), QStringLiteral("DBEdit9")}, agencia);
        m.Hab({QStringLiteral("DBEdit8"), QStringLiteral("DBEdit10")}, conta);
        m.Vis({QStringLiteral("Label17"), QStringLiteral("DBEdit11"), QStringLiteral("DBText4"), QStringLiteral("SpeedButton9")}, gps);
        // Leaving form 34 by a new choice drops its INSS parameters, which the other forms do not
        // show. When a stored line is just opened, escolha is false and the values remain.
        if (escolha && !gps) {
            m.Escreve(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"), QVariant());
            m.Escreve(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"), QVariant());
        }
        // Enabled for these four; the two other forms that come through here make no entry for it.
        if (Em(c, {"01", "02", "03", "05"})) m.Hab({QStringLiteral("DBEdit3")}, true);
    };
    auto boleto = [&](const char *titulo) {
        m.Vis({pc}, true);
        m.Mostra(pc, QStringLiteral("TabSheet2"), folhas);
        m.a.texto[QStringLiteral("TabSheet2")] = S(titulo);
        // A fresh choice sets account type and purpose to 1. On opening, the stored values stay,
        // and the bank's exit handler is queued if there is a bank.
        if (escolha) {
            m.Escreve(QStringLiteral("TIPO_CONTA"), 1);
            m.Escreve(QStringLiteral("FINALIDADE_DOC"), 1);
        } else if (bancoForn.toLongLong() > 0) {
            m.a.acoes << QStringLiteral("DBEdit13Exit");
        }
    };
    if (c == QLatin1String("01")) {
        credito("Crédito em Conta Corrente", true, true, true, false);
        // Just a proposal for new lines, whereas form 05 further down writes its account type 2 in
        // edit too.
        if (escolha) m.EscreveNaInsercao(QStringLiteral("TIPO_CONTA"), 1);
        padraoBanco("DBEdit6Exit");
    } else if (c == QLatin1String("02")) {
        credito("Crédito Administrativo", true, true, false, false);
        padraoBanco("DBEdit6Exit");
    } else if (c == QLatin1String("03")) {
        credito("DOC - Documento de Ordem de Crédito", true, true, true, false);
    } else if (c == QLatin1String("05")) {
        credito("Crédito em Conta Poupança", true, false, true, false);
        if (escolha) m.Escreve(QStringLiteral("TIPO_CONTA"), 2);
        // Comes after the common part and concerns this form alone; the other credit forms make no
        // entry for the group.
        m.Vis({QStringLiteral("AdrockRadioGroup5")}, false);
        padraoBanco("DBEdit6Exit");
    } else if (c == QLatin1String("07")) {
        credito("Emissão de Cheque Salário", true, false, false, false);
        padraoBanco("DBEdit6Exit");
    } else if (c == QLatin1String("34")) {
        credito("Arrecadação de Tributos Federeais", false, false, false, true);
        if (escolha) m.Escreve(QStringLiteral("FINALIDADE_DOC"), 95);
        padraoBanco("DBEdit6Exit");
    } else if (c == QLatin1String("30")) {
        boleto("Liquidação de Títulos em Carteira de Cobrança no HSBC");
        // Together with boleto this queues DBEdit13Exit at most once: boleto does so when the line
        // is opened, padraoBanco when the form is chosen.
        padraoBanco("DBEdit13Exit");
    } else if (c == QLatin1String("31")) {
        boleto(escolha ? "Liquidação de Títulos em Carteira de Cobrança em outros Bancos"
                       : "Liquidação de Títulos em Carteira em outros Bancos");
        // Form 31 is for slips of other banks, so the tab's own bank, perhaps proposed for an
        // earlier choice, is removed. Any other bank is kept, and an opened line is not changed.
        if (escolha && bancoForn == QLatin1String("399")) m.Escreve(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QVariant());
    }
    return m.a;
}

QVariantMap AplicaFormaLancamentoBB(const EntradaForma &e, const QString &c) {
    Montagem m(e);
    // The rules hold for bank 1 alone; any other bank gets an empty map, so nothing is changed.
    if (e.banco != 1) return {};
    const QVariant nulo;
    // Cleared before the branches for every form, none of which sets them again.
    m.Escreve(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"), nulo);
    m.Escreve(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"), nulo);
    m.EscreveNaInsercao(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), PessoaNaAbertura(m.Campo(QStringLiteral("TIPO_PESSOA_FAVORECIDO"))));
    // Starting value for a new line. The branches may write the same key later and the last write
    // counts: form 11 ends with 98, form 01 stays at 20. In edit this line records nothing.
    m.EscreveNaInsercao(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20"));
    // Used by forms 01 to 04. Form 05, the tax forms and the slip forms leave the taxpayer fields
    // alone.
    auto semContribuinte = [&] {
        m.Escreve(QStringLiteral("TIPO_CONTRIBUINTE"), nulo);
        m.Escreve(QStringLiteral("ID_CONTRIBUINTE"), nulo);
    };
    if (c == QLatin1String("01")) {
        // Replaces whatever bank the line had, also in edit.
        m.Escreve(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("1"));
        semContribuinte();
    } else if (c == QLatin1String("02")) {
        // Brasil locks the account fields for this form, so a value left behind could not be
        // removed on screen.
        m.Escreve(QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), nulo);
        m.Escreve(QStringLiteral("DIGITO_CONTA_FORNECEDOR"), nulo);
        semContribuinte();
    } else if (c == QLatin1String("03")) {
        semContribuinte();
    } else if (c == QLatin1String("04")) {
        // Goes through Escreve, so 30 replaces the purpose code of an existing line too, while the
        // 20 and 98 of the other branches are meant for new lines.
        m.Escreve(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("30"));
        semContribuinte();
    } else if (c == QLatin1String("05")) {
        m.EscreveNaInsercao(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20"));
    } else if (c == QLatin1String("10")) {
        // The fields that Brasil locks for form 10 are cleared here, with the credit bank in
        // addition, so no account data of a previously chosen form stays in the line.
        for (const char *f : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                              "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            m.Escreve(QString::fromLatin1(f), nulo);
    } else if (Em(c, {"30", "31", "11", "16", "17", "21", "22", "23", "24"})) {
        m.EscreveNaInsercao(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("98"));
    } else if (c == QLatin1String("18")) {
        m.EscreveNaInsercao(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("98"));
        // Receipt code and accumulated revenue are proposed for this form only, and on a new line
        // only; in edit the stored figures remain.
        m.EscreveNaInsercao(QStringLiteral("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("6106"));
        m.EscreveNaInsercao(QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"), 0);
    }
    // Just the values are handed out; this function makes no entry for the display.
    return m.a.valores;
}

// On a shared key the entry from p wins, and keys found only in a are kept. If a hides
// pnlObservacao and p has no entry for it, it stays hidden. modalidadeAnterior is not carried
// over, so the caller has to set it.
void Mescla(Arranjo &a, const Arranjo &p) {
    // Generic because the maps hold different value types; it needs no more than key() and value()
    // from the iterators.
    auto junta = [](auto &destino, const auto &origem) {
        for (auto it = origem.begin(); it != origem.end(); ++it) destino[it.key()] = it.value();
    };
    junta(a.visivel, p.visivel);
    junta(a.habilitado, p.habilitado);
    junta(a.texto, p.texto);
    junta(a.folhaAtiva, p.folhaAtiva);
    junta(a.maxLength, p.maxLength);
    junta(a.itemIndex, p.itemIndex);
    junta(a.valores, p.valores);
    // Actions are appended, not replaced: those of a come first, and a name found in both lists
    // appears twice.
    a.acoes << p.acoes;
}

Arranjo MostraFormaLancamento(const EntradaForma &e) {
    Montagem m(e);
    // Comes first so that the bank functions can override it: BradescoCNAB240 shows the Pix tab
    // again for forms 45 and 47, Santander the remark panel for most credit forms. Placed after
    // the switch, it would undo both.
    m.Vis({QStringLiteral("aba:TabPix"), QStringLiteral("pnlObservacao")}, false);
    const Aba aba = AbaDoBanco(e.banco, e.leiautePagfor);
    // Trimmed because the branches compare whole codes; "01 " would match none of them.
    const QString c = e.linha.value(QStringLiteral("MODALIDADE_PAGAMENTO")).toString().trimmed();
    switch (aba) {
    case Aba::Brasil: Brasil(m, c); break;
    case Aba::Santander: Santander(m, c); break;
    case Aba::BradescoCNAB240: BradescoCNAB240(m, c); break;
    case Aba::Itau: Itau(m, c); break;
    case Aba::Real: Real(m, c); break;
    case Aba::Unibanco: Unibanco(m, c); break;
    case Aba::Citibank: Citibank(m, c); break;
    case Aba::Bradesco:
        if (Em(c, {"01", "02", "03", "05", "07", "08", "30", "31"})) {
            // For form 31 the flag is false, so its tab is shown without becoming the active page.
            Mescla(m.a, ArranjaBradescoPagfor(e, c, c == QLatin1String("30")));
            // Takes the entry out instead of setting it to false, so for form 01 the arrangement
            // says nothing about this page control.
            if (c == QLatin1String("01")) m.a.visivel.remove(QStringLiteral("PageControl2"));
        }
        break;
    case Aba::Banrisul:
    case Aba::Safra:
    case Aba::Sofisa:
    case Aba::Sicoob: {
        // A copy, since e is constant. Whatever it holds after the call is returned in the
        // arrangement as the previous form.
        QString anterior = e.modalidadeAnterior;
        Mescla(m.a, FormaLancamentoBancoDados(e, anterior, e.contexto));
        // Set after the merge, which does not carry this field.
        m.a.modalidadeAnterior = anterior;
        break;
    }
    default: break;   // HSBC: its own arrangement
    }
    // For all the other tabs the previous form passes through unchanged, so the field is filled on
    // every path.
    if (!(aba == Aba::Banrisul || aba == Aba::Safra || aba == Aba::Sofisa || aba == Aba::Sicoob))
        m.a.modalidadeAnterior = e.modalidadeAnterior;
    // Must be last: it decides from the panels and values that the bank's function has just
    // entered. Run earlier, it would judge by the panels of the form shown before.
    DefaultsFavorecido(m, aba);
    return m.a;
}

} // namespace modalidade
