/*
 * Recalculates an incoming item's taxes in place and turns the results into tax rows grouped by
 * kind, type and rate. `VerificaSituacao` first takes the item's shares of the header, then
 * settles ICMS, IPI, ST, PIS/COFINS, ISS and the relief in that order, since later steps read what
 * earlier ones wrote. Its flags choose which bases and values are refreshed, while some rates and
 * ST fields are cleared by the tax codes alone. `ParcelasDoItem` splits the finished item into
 * parts and `AgrupaTributacao` sums them in memory. `GeraTributacaoItem` is separate and has the
 * database do its own rebuild.
 */
#include "incoming/TributacaoItemEntrada.h"

#include "incoming/RegrasValoresItem.h"
#include "incoming/U_RegrasFiscaisEntrada.h"
#include "platform/data/Data.h"
#include "platform/data/Exato.h"

#include <map>
#include <tuple>

namespace tributacaoitem {

namespace {

using data::Arredondamento;

// a x b / c in ten-thousandths, rounded once half to even; 0 when c is 0
Currency Proporcao(Currency a, Currency b, Currency c) {
    // The guard comes before the division, so an invoice with no products gives a share of 0.
    if (c.IsZero()) return Currency();
    return Currency::FromRaw(
        qint64(data::exato::Divide(__int128(a.Raw()) * b.Raw(), c.Raw(), Arredondamento::MeioPar)));
}

// rate x base / 100 x (1 - deferral / 100), rounded once
Currency ValorIcms(Currency aliquota, Currency base, Currency diferido) {
    // r b (10^6 - d) / 10^12 in ten-thousandths
    const __int128 n = __int128(aliquota.Raw()) * base.Raw() * (__int128(1000000) - diferido.Raw());
    // Base 100.00 at 18% with a deferral of 50% is 1000000 x 180000 x 500000 / 10^12 = 90000, that
    // is 9.00. The triple product needs 128 bits: a base of 100000.00 at 18% already overflows 64.
    return Currency::FromRaw(qint64(data::exato::Divide(n, __int128(1000000000000LL), Arredondamento::MeioPar)));
}

} // namespace

// Both operands are in ten-thousandths, so dividing by 10^6 removes one scale and the percent:
// 100.00 at 18 gives raw 180000, or 18.00.
Currency Percentual(Currency base, Currency taxa) {
    return Currency::FromRaw(
        qint64(data::exato::Divide(__int128(base.Raw()) * taxa.Raw(), 1000000, Arredondamento::MeioPar)));
}

// Goods of 100 in an invoice with products 400, services 100, discount 50, expenses 25 and freight
// 40 get a discount of 10 and an addition of 5 + 10, so the net value is 105.
Participacoes CalculaParticipacoes(Currency valorMercadoria, const Cabecalho &c) {
    Participacoes p;
    const Currency produtosServicos = c.totalProdutos + c.valorServico;
    if (c.descontos > Currency()) p.desconto = Proporcao(c.descontos, valorMercadoria, produtosServicos);
    if (c.despesasAcessorias > Currency())
        p.acrescimo = Proporcao(c.despesasAcessorias, valorMercadoria, produtosServicos);
    // Added to the expenses share already there, not assigned over it.
    if (c.frete > Currency()) p.acrescimo += Proporcao(c.frete, valorMercadoria, c.totalProdutos);
    p.liquido = valorMercadoria + p.acrescimo - p.desconto;
    return p;
}

Currency TotalPauta(const std::optional<Decimal10> &valorUnitarioPauta, Currency quantidade) {
    if (!valorUnitarioPauta || *valorUnitarioPauta <= Decimal10()) return Currency();
    return valoresitem::Redonda(valorUnitarioPauta->Vezes(quantidade), 2);
}

QString TextoPerguntaReprocessa() {
    return QStringLiteral("Este item sofreu alterações que poderão refletir nos campos Base de Cálculo de ICMS "
                          "e Valor Imposto! Deseja reprocessar o valor destes campos? ");
}

void CalculaBasePisCofinsLiminar(Item &item, const Cabecalho &cabecalho, const Deducoes &deducoes,
                                 Currency valorMercadoria, Currency acrescimo, Currency desconto, Currency extra) {
    // Without the court order the bases stay as the caller left them.
    if (!cabecalho.liminarExcluiIcmsBasePis) return;
    const Currency l = valorMercadoria + acrescimo - desconto + extra;
    // Each base has its own deduction flags. With L = 105 and a highlighted ICMS of 18 deducted
    // for PIS only, the PIS base is 87 and the COFINS base 105.
    item.basePis = l - (deducoes.icmsPis ? item.valorIcmsDestacado : Currency()) -
                   (deducoes.fecpPis ? item.valorCombatePobreza : Currency());
    item.baseCofins = l - (deducoes.icmsCofins ? item.valorIcmsDestacado : Currency()) -
                      (deducoes.fecpCofins ? item.valorCombatePobreza : Currency());
}

Aspectos VerificaSituacao(Item &item, const Cabecalho &cabecalho, const TiposCodigos &tipos, const Flags &flags,
                          const Contexto &ctx, const std::function<bool()> &confirma) {
    Aspectos a;
    // 2. interstate fields
    a.aliquotaInterna = ctx.tipoNatureza == QLatin1String("FE");
    // 3. list-price total
    const Currency pauta = TotalPauta(item.valorUnitarioPauta, item.quantidadeConversao);
    // 5. shares
    const Participacoes p = CalculaParticipacoes(item.valorMercadoria, cabecalho);
    const Currency n = p.liquido;
    // 6. the base formula: the reduction on the item total (with IPI and
    // ST), the base from the goods value, as the stored items were computed
    auto formula = [&]() {
        // The list price replaces the goods value only under modality 1 and when its total is
        // above 0. A list total of 200 with an addition of 15, a discount of 10 and a reduction of
        // 10% gives 205 - 20.50 = 184.50. The reduction is read when the lambda runs, so it must
        // be settled before the call.
        if (item.modalidadeIcms == 1 && pauta > Currency()) {
            const Currency b = pauta + p.acrescimo - p.desconto;
            return b - Percentual(b, item.reducaoIcms);
        }
        // With a net value of 105, an item total of 110, the same shares and 10%, the reduction is
        // taken on 115, so the base is 105 - 11.50 = 93.50.
        return n - Percentual(item.valorTotal + p.acrescimo - p.desconto, item.reducaoIcms);
    };
    // A base of 0 counts as not filled, so it is computed even when no base update is asked.
    const bool baseVazia = !item.baseIcms || item.baseIcms->IsZero();
    const bool noventa = ctx.codigoIcms == QLatin1String("090");
    const bool transferenciaOuRegime = ctx.transferencia || ctx.regimeEspecial;
    if (tipos.tipoIcms == 1) {
        a.reducaoIcms = tipos.tipoReducao != 0;
        // Cleared before `formula` runs, or an old percentage would still reduce the base.
        if (!a.reducaoIcms) item.reducaoIcms = Currency();
        if (baseVazia || flags.atualizaBase) {
            item.baseIcms = formula();
        } else if (flags.pergunta) {
            // An empty `confirma` counts as No, and the filled base is kept.
            a.perguntou = true;
            if (confirma && confirma()) {
                // the answer reprocesses from the net goods value alone
                item.baseIcms = n - Percentual(n, item.reducaoIcms);
            }
        }
        // the value with the deferral is the one stored
        if (flags.atualizaValorImposto)
            item.valorIcms = ValorIcms(item.icms, item.baseIcms.value_or(Currency()), item.icmsDiferido);
    } else {
        if (transferenciaOuRegime && noventa) {
            // Code 090 on a transfer or special regime is the one untaxed case that keeps a rate,
            // the one last typed.
            item.icms = ctx.aliquotaDigitada;
            a.baseEAliquotaIcms = true;
        } else {
            item.icms = Currency();
        }
        item.reducaoIcms = Currency();
        if (baseVazia || flags.atualizaBase) item.baseIcms = formula();
        // In the 090 case the stored value survives unless the next step recomputes it. In the
        // other cases the rate is already 0, so that step can only give 0 again.
        if (!(transferenciaOuRegime && noventa)) item.valorIcms = Currency();
        if (flags.atualizaValorImposto && transferenciaOuRegime)
            item.valorIcms = ValorIcms(item.icms, item.baseIcms.value_or(Currency()), item.icmsDiferido);
    }
    // 7. IPI
    if (tipos.tipoIpi == 1) {
        if (flags.atualizaBaseIpi) item.baseIpi = n;
        if (flags.atualizaValorIpi) item.valorIpiNfe = Percentual(item.baseIpi, item.ipi);
    } else {
        // The rate is cleared whatever the flags say. An untaxed item's IPI amount goes into the
        // base instead, and its tax is 0.
        item.ipi = Currency();
        if (flags.atualizaBaseIpi) item.baseIpi = item.valorIpi + n;
        if (flags.atualizaValorIpi) item.valorIpiNfe = Currency();
    }
    // 8. ICMS-ST
    if (tipos.substituicao == 1) {
        a.stComCredito = true;
        // The two ST groups exclude each other, so choosing one clears the fields of the other.
        // The retained value itself is not cleared here.
        item.formatoIcmsStRetido.reset();
        item.baseIcmsStRetido = item.aliquotaIcmsStRetido = item.aliquotaRedIcmsStRetido = Currency();
    } else {
        a.stSemCredito = true;
        item.baseIcmsSt = item.aliquotaIcmsSt = item.aliquotaReducaoIcmsSt = item.anulacaoProporcional =
            Currency();
        // An empty format counts as 0, which leaves the retained edits closed.
        const int formato = item.formatoIcmsStRetido.value_or(0);
        if (formato == 1 || formato == 2) {
            a.stRetidoCampos = true;
            a.valorRetidoNoRetido = true;
            // Format 1 with no retained value also drops the ST value; format 2 leaves it as it
            // is.
            if (formato == 1 && item.valorIcmsStRetido.IsZero()) item.valorIcmsSt = Currency();
        }
    }
    // 9. PIS/COFINS
    if (flags.atualizaBasePisCofins) item.basePis = item.baseCofins = n;
    // The court-order bases do not depend on the PIS/COFINS base flag, so a highlighted ICMS can
    // change them even when no base update is asked.
    if (item.valorIcmsDestacado > Currency()) {
        CalculaBasePisCofinsLiminar(item, cabecalho, ctx.deducoes, item.valorMercadoria, p.acrescimo, p.desconto,
                                    Currency());
    }
    // For the other types the stored PIS and COFINS values are left untouched, not zeroed.
    if (tipos.tipoPisCofins == 1 || tipos.tipoPisCofins == 3) {
        if (flags.atualizaValorPis) item.valorPis = Percentual(item.basePis, item.aliquotaPis);
        if (flags.atualizaValorCofins) item.valorCofins = Percentual(item.baseCofins, item.aliquotaCofins);
    }
    // 10. ISS
    if (flags.atualizaBaseIss) item.baseIss = n;
    if (flags.atualizaValorIss) item.valorIss = Percentual(item.baseIss, item.aliquotaIss);
    // 11. credit boxes
    a.cbIcms = item.creditaIcms == 1;
    a.cbIcmsSt = item.creditaIcmsSt == 1;
    a.cbIpi = item.creditaIpi == 1;
    // These two boxes follow the code type, not a column of the item: type 3 gets its values
    // computed but no tick.
    a.cbPis = a.cbCofins = tipos.tipoPisCofins == 1;
    // 13. relief
    if (flags.atualizaValorDesoneracao && ctx.regimeEspecial && ctx.emEdicao) {
        // a rate above 0 replaces the ICMS by the relieved split; a rate of 0
        // only clears a relieved amount left from before
        if (item.aliquotaDesoneracao > Currency()) {
            Currency icms, desonerado;
            // Runs last because it needs the ICMS base and rate settled above, and its result
            // replaces the ICMS value computed there.
            regrasfiscais::CalculaDesoneracaoICMS(icms, desonerado, item.baseIcms.value_or(Currency()), item.icms,
                                                  item.aliquotaDesoneracao);
            item.valorIcms = icms;
            item.valorDesoneracao = desonerado;
        } else if (item.valorDesoneracao > Currency()) {
            item.valorDesoneracao = Currency();
        }
    }
    return a;
}

// ---------------------------------------------------------------- tax rows

std::vector<Parcela> ParcelasDoItem(const Item &item, const TiposCodigos &tipos, Currency diferencialAliquota,
                                    Currency baseDifal, Currency valorDifal, bool notaFrete) {
    std::vector<Parcela> r;
    auto junta = [&](int imposto, int tipo, Currency aliquota, Currency base, Currency valor) {
        // A part is dropped only when both amounts are 0, so an untaxed item with a base of 100.00
        // and no tax still gives one.
        if (base.IsZero() && valor.IsZero()) return;
        r.push_back({imposto, tipo, aliquota, base, valor});
    };
    junta(ImpostoICMS, tipos.tipoIcms, item.icms, item.baseIcms.value_or(Currency()), item.valorIcms);
    junta(ImpostoICMS, TributacaoST, item.aliquotaIcmsSt, item.baseIcmsSt, item.valorIcmsSt);
    junta(ImpostoICMS, TributacaoDiferencial, diferencialAliquota, baseDifal, valorDifal);
    junta(ImpostoIPI, tipos.tipoIpi, item.ipi, item.baseIpi, item.valorIpiNfe);
    junta(ImpostoPIS, tipos.tipoPisCofins, item.aliquotaPis, item.basePis, item.valorPis);
    junta(ImpostoCOFINS, tipos.tipoPisCofins, item.aliquotaCofins, item.baseCofins, item.valorCofins);
    if (!notaFrete) junta(ImpostoISS, 1, item.aliquotaIss, item.baseIss, item.valorIss);
    return r;
}

std::vector<Parcela> AgrupaTributacao(const std::vector<Parcela> &parcelas) {
    // The map's key order gives the order of the rows, and the raw rate makes equal rates share
    // one row.
    std::map<std::tuple<int, int, qint64>, Parcela> linhas;
    for (const Parcela &p : parcelas) {
        Parcela &l = linhas[{p.tipoImposto, p.tipoTributacao, p.aliquota.Raw()}];
        l.tipoImposto = p.tipoImposto;
        l.tipoTributacao = p.tipoTributacao;
        l.aliquota = p.aliquota;
        // Three bases of 0.005 become 0.01 each and add up to 0.03, while rounding their sum of
        // 0.015 would give 0.02.
        l.base += p.base.ArredondaMeioAcima(2);
        l.imposto += p.imposto.ArredondaMeioAcima(2);
    }
    std::vector<Parcela> r;
    r.reserve(linhas.size());
    for (auto &[chave, l] : linhas) r.push_back(l);
    return r;
}

void GeraTributacaoItem(qint64 sequencialNotaEntrada) {
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM(CAST(:NOTA AS numeric))");
    q.ParamByName(QStringLiteral("NOTA")).SetValue(sequencialNotaEntrada);
    // Opening the query is what runs the function; it is called for its effect and no result is
    // read.
    q.Open();
    q.Close();
}

} // namespace tributacaoitem
