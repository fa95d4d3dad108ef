/*
 * Works out an incoming item's tax figures without touching a control: it checks a CFOP against
 * geography, splits the DIFAL, values the ICMS relief and proposes PIS/COFINS rates. The helpers
 * at the top multiply raw ten-thousandths in 128 bits and divide once, so the place of rounding is
 * chosen there. The DIFAL and relief routines change one struct in place, and an early return
 * leaves the fields it has not reached. Only the PIS/COFINS proposal runs queries; the functions
 * in sql return text.
 */
#include "incoming/TributosItemEntrada.h"

#include "incoming/TributacaoItemEntrada.h"
#include "platform/data/Data.h"
#include "platform/data/Exato.h"

namespace tributositem {

namespace {

using data::Arredondamento;
using tributacaoitem::Percentual;

constexpr qint64 kCem = 1000000; // 100 % in ten-thousandths

// num / den in ten-thousandths, rounded once half to even
Currency Exato(__int128 num, __int128 den) {
    // The sign goes to the numerator, so Divide gets a positive divisor. den must not be zero: the
    // callers rule out a rate of 100 % before they pass a complement.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return Currency::FromRaw(qint64(data::exato::Divide(num, den, Arredondamento::MeioPar)));
}

Currency T2(Currency v) { return v.Redonda(2); }

// num / den in cents (num in ten-thousandths times den's scale), rounded once
Currency Centavos(__int128 num, __int128 den, Arredondamento a = Arredondamento::MeioPar) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // The extra factor 100 takes ten-thousandths to whole cents within the same division, which
    // avoids rounding twice. For 10.00 at 18 %: 100000 x 180000 / (1000000 x 100) = 180 cents,
    // 1.80.
    return Currency::FromCents(qint64(data::exato::Divide(num, den * 100, a)));
}

// percentual % of valor, to the cent, rounded once
Currency PercentualCentavos(Currency valor, Currency percentual, Arredondamento a = Arredondamento::MeioPar) {
    return Centavos(__int128(valor.Raw()) * percentual.Raw(), kCem, a);
}

// valor less percentual % of it, to the cent, rounded once
Currency MenosPercentual(Currency valor, Currency percentual, Arredondamento a = Arredondamento::MeioPar) {
    return Centavos(__int128(valor.Raw()) * (kCem - percentual.Raw()), kCem, a);
}

} // namespace

Currency DivideComplemento(Currency valor, Currency percentual) {
    // At 100 % the complement is zero and above it negative, so neither reaches the division.
    // 82.00 with 18 % gives 820000 x 1000000 / 820000 = 1000000, that is 100.0000.
    if (percentual.Raw() >= kCem) return Currency();
    return Exato(__int128(valor.Raw()) * kCem, kCem - percentual.Raw());
}

// ---------------------------------------------------------------- CFOP

std::optional<QString> TipoNaturezaExigido(bool notaFrete, const QString &ufEmpresa, const QString &ufParte) {
    if (notaFrete) return std::nullopt;
    if (ufEmpresa == ufParte) return QStringLiteral("DE");
    return ufParte == QLatin1String("EX") ? QStringLiteral("EI") : QStringLiteral("FE");
}

QString RecusaGeografiaCFOP(bool notaFrete, const QString &ufEmpresa, const QString &ufParte,
                            const QString &tipoNatureza) {
    if (notaFrete) return {};
    if (ufEmpresa == ufParte && tipoNatureza != QLatin1String("DE"))
        return QStringLiteral("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!");
    if (ufParte == QLatin1String("EX") && tipoNatureza != QLatin1String("EI"))
        return QStringLiteral("Não pode utilizar esta CFOP, pois não é Exportação/Importação !");
    if (ufEmpresa != ufParte && tipoNatureza != QLatin1String("FE") && ufParte != QLatin1String("EX"))
        return QStringLiteral("Não pode utilizar esta CFOP, pois não é Fora do Estado!");
    return {};
}

QVariant OperacaoDief(const QVariant &comSt, const QVariant &semSt, Currency valorSt, Currency valorStRetido) {
    return valorSt <= Currency() && valorStRetido <= Currency() ? semSt : comSt;
}

// ---------------------------------------------------------------- DIFAL tab

void CalculaDifalPartilha(Difal &d, const PacoteDifal &pacote) {
    const Currency zero;
    // The defaults are written back into d, so the caller gets 100 and 0 in these columns even
    // when a later test returns early.
    if (!d.partilha || d.partilha->IsZero()) d.partilha = Currency::FromUnits(100);
    if (!d.pobreza || *d.pobreza <= zero) d.pobreza = zero;
    const Currency rd = d.aliquotaDestino, ri = d.aliquotaInterestadual, red = d.reducaoDestino;
    const Currency sh = *d.partilha, pf = *d.pobreza;
    auto zera = [&] { d.valorInicio = d.valorDestino = d.valorPobreza = zero; };
    if (rd <= zero || ri <= zero || sh <= zero) return zera();
    // This test stands after the one on the rates: with a missing rate and no goods value the
    // amounts are cleared, not kept.
    if (d.valorMercadoria <= zero) return;
    const Currency b = d.baseIcms;
    const Currency dif = (rd - ri).Abs();
    const auto [bp, vp] = pacote(d.forma, b, dif, ri, rd);
    // every amount is worked out exactly from its inputs and rounded once,
    // at the cent
    const Currency io = PercentualCentavos(b, ri);
    if (d.forma == QLatin1String("U")) {
        d.baseDestino = bp;
        Currency v = vp;
        if (red > zero) {
            // With b and bp 1000.00, a reduction of 10 %, 18 % at the destination and 12 %
            // interstate, bd is 900.00 and v is 162.00 - 120.00 = 42.00. d.baseDestino keeps the
            // unreduced bp.
            const Currency bd = MenosPercentual(bp, red, Arredondamento::MeioAcima);
            v = PercentualCentavos(bd, rd) - io;
        }
        // An odd cent shows why the other part is a subtraction: 10.01 at 50 % is 500.5 cents,
        // which goes to the even 5.00, and the origin takes 5.01.
        d.valorDestino = PercentualCentavos(v, sh);
        // the origin gets the rest, so the two parts make the whole to the cent
        d.valorInicio = T2(v - d.valorDestino);
        d.valorPobreza = pf > zero ? PercentualCentavos(d.baseDestino, pf) : zero;
        return;
    }
    Currency v;
    if (red <= zero && pf <= zero) {
        d.baseDestino = bp;
        v = vp;
    } else {
        // With b 1000.00, 12 % interstate, 18 % destination and a fund of 2 %, bd is 880.00, rt 20
        // %, the destination base 880.00 / 0.80 = 1100.00 and v 220.00 - 120.00 = 100.00.
        Currency bd = T2(b - io);
        if (red > zero) bd = MenosPercentual(bd, red);
        Currency rt = rd + pf;
        // The fund leaves the gross-up only when it is what pushes the rate to 100 %: 99 + 2 falls
        // back to 99.
        if (rt.Raw() >= kCem && rd.Raw() < kCem) rt = rd;
        // a gross-up rate of 100 % or more leaves nothing to divide by
        if (rt.Raw() >= kCem) return zera();
        d.baseDestino = Centavos(__int128(bd.Raw()) * kCem, kCem - rt.Raw());
        v = PercentualCentavos(d.baseDestino, rt) - io;
    }
    // Here the fund is taken on the ICMS base, not on the grossed-up one, and comes out of v
    // before the split. In the example above 2 % of 1000.00 is 20.00, which leaves 80.00 to share.
    d.valorPobreza = pf > zero ? PercentualCentavos(b, pf) : zero;
    const Currency w = v - d.valorPobreza;
    d.valorDestino = PercentualCentavos(w, sh);
    d.valorInicio = T2(w - d.valorDestino);
}

// ---------------------------------------------------------------- relief

void CalculaValorDesoneracao(Desoneracao &d, const CabecalhoDesoneracao &c) {
    const Currency zero;
    const QString k = d.codigoAjuste.trimmed().isEmpty() ? c.ajusteCategoria : d.codigoAjuste;
    d.liberaValor = 0;
    // The value is stored even when it is zero or less, but the reason and the code change only
    // with a positive one.
    auto define = [&](Currency v, int motivo, bool comAjuste) {
        d.valor = v;
        if (d.valor > zero) {
            d.motivo = motivo;
            if (comAjuste) d.codigoAjuste = k;
        }
    };
    auto limpa = [&] {
        if (d.valor > zero) {
            d.valor = zero;
            d.motivo.reset();
            d.codigoAjuste.clear();
        }
    };
    const QString &s = c.metodo;
    const bool mh = s == QLatin1String("METODO_M") || s == QLatin1String("METODO_H");
    const bool op = s == QLatin1String("METODO_O") || s == QLatin1String("METODO_P");
    if (!mh && !op && s != QLatin1String("METODO_E")) return;
    const bool suframa = !c.suframa.trimmed().isEmpty();
    // In methods O and P a free-zone registration, valid or expired, ends the calculation with the
    // stored relief untouched.
    if (op && suframa) return;
    if (mh) {
        // The last day of validity still counts, and a registration without a valid date does not.
        const bool suframaValida = suframa && c.validadeSuframa.isValid() && c.dataEntrada <= c.validadeSuframa;
        if (suframaValida || c.orgaoPublico) {
            // a public body without a valid registration is relieved as a public body
            define(Percentual(d.baseIcms, d.aliquota), c.orgaoPublico && !suframaValida ? 8 : 7, false);
            return;
        }
    }
    if (!c.exigeBeneficio || d.aliquota <= zero || !c.empresaPossuiBeneficio) return limpa();
    // Method M takes a code without a resolution as a plain percentage of the ICMS base and sends
    // the others on to the formulas by type. The other methods go on only with possuiResolucao 1
    // and otherwise leave the relief as it was.
    if (s == QLatin1String("METODO_M")) {
        if (d.possuiResolucao == 0) return define(Percentual(d.baseIcms, d.aliquota), 9, false);
    } else if (d.possuiResolucao != 1) {
        return;
    }
    // 1000000.00 is 10^10 raw and fator can reach 10^12, so their product passes the 64-bit range.
    const __int128 m = d.valorMercadoria.Raw(), a = d.aliquota.Raw(), r = d.reducaoIcms.Raw();
    // M / (1 - Ar) x Ar, one division; none at a rate of 100 % or more
    auto grossUp = [&] {
        if (a >= kCem) return limpa();
        // M 820.00 at 18 % gives 8200000 x 180000 / 820000 = 1800000, a relief of 180.0000, which
        // is 18 % of the grossed-up 1000.00.
        define(Exato(m * a, kCem - a), 9, true);
    };
    if (d.tipoTributacao == 2) return grossUp();
    // Type 1 comes here with a deferral or without a reduction type. Only diferimento 1 earns the
    // gross-up; a code with neither is cleared.
    if (d.tipoTributacao == 1 && (d.diferimento != 0 || d.tipoReducao < 1)) {
        if (d.aliquota <= zero || d.diferimento != 1) return limpa();
        return grossUp();
    }
    if (d.tipoTributacao == 1) {
        if (d.aliquota <= zero || d.reducaoIcms <= zero || a >= kCem) return limpa();
        // (1 - Ar (1 - Rr)) x M / (1 - Ar) - M
        const __int128 fator = __int128(kCem) * kCem - a * (kCem - r);
        // With M 820.00, 18 % and a reduction of 50 %, fator is 0.91 x 10^12 and the quotient
        // 910.0000, so the relief is 90.0000, half of what the full gross-up gives.
        return define(Exato(m * fator, __int128(kCem) * (kCem - a)) - d.valorMercadoria, 9, true);
    }
    if (d.aliquota <= zero) return limpa();
    grossUp();
}

// ---------------------------------------------------------------- PIS/COFINS

namespace sql {

QString Dief() {
    // The first row is an empty choice kept on top by ORDEM 0. The others appear only for
    // operation E, and a :P_VALOR above zero picks the operations with ST.
    return QStringLiteral(
        "SELECT CAST(NULL AS numeric) AS CODIGO, CAST('NULL' AS varchar) AS DESCRITIVO, 0 AS ORDEM "
        "UNION ALL SELECT D.CODIGO, CAST(D.CODIGO AS varchar) || ' - ' || D.DESCRICAO, 1 "
        "FROM VORNA_FIS.V_OP_ST_DIEF_ENTRADA D "
        "WHERE CAST(:P_OPERACAO AS varchar) = 'E' AND D.TIPO_NATUREZA = CAST(:P_TIPO AS varchar) "
        "AND D.COM_ST = CASE WHEN CAST(:P_VALOR AS numeric) > 0 THEN 1 ELSE 0 END "
        "ORDER BY ORDEM, CODIGO");
}

QString BaseCreditoCFOP() {
    // MIN without GROUP BY yields a value even when nothing matches, so X always has its one row,
    // with nulls for what was not found. The last WHERE drops it only when both codes are null.
    return QStringLiteral(
        "SELECT X.CODIGO_BASE_CREDITO, BC.DESCRICAO AS DESCRICAO_BASE_CREDITO, X.CODIGO_TIPO_CREDITO, "
        "TC.DESCRICAO AS DESCRICAO_TIPO_CREDITO FROM (SELECT "
        "(SELECT MIN(B.CODIGO_BASE_CREDITO) FROM VORNA_FIS.BASE_CREDITO_CFOP B "
        "  WHERE B.CODIGO_NATUREZA_OPERACAO = CAST(:codigo_natureza_operacao AS numeric)) AS CODIGO_BASE_CREDITO, "
        "(SELECT MIN(T.CODIGO_TIPO_CREDITO) FROM VORNA_FIS.TIPO_CREDITO_CFOP T "
        "  WHERE T.CODIGO_NATUREZA_OPERACAO = CAST(:codigo_natureza_operacao AS numeric)) AS CODIGO_TIPO_CREDITO) X "
        "LEFT JOIN VORNA_FIS.BASE_CREDITO_PIS_COFINS BC ON BC.CODIGO_CREDITO = X.CODIGO_BASE_CREDITO "
        "LEFT JOIN VORNA_FIS.TIPO_CREDITO_PIS_COFINS TC ON TC.CODIGO_CREDITO = X.CODIGO_TIPO_CREDITO "
        "WHERE X.CODIGO_BASE_CREDITO IS NOT NULL OR X.CODIGO_TIPO_CREDITO IS NOT NULL");
}

} // namespace sql

namespace {

Currency Num(data::TQuery &q, const char *campo) {
    data::TField &f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? Currency() : f.AsCurrency();
}

int Int(data::TQuery &q, const char *campo) {
    data::TField &f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? 0 : f.AsInteger();
}

} // namespace

std::optional<PropostaPisCofins> PropoeAliquotasPisCofins(const QString &codigo, const QString &ncm,
                                                          qint64 fornecedor, Currency cfop, qint64 empresa) {
    if (codigo.trimmed().isEmpty()) return std::nullopt;
    // the fiscal class's row for the supplier's person kind
    data::TQuery c;
    // The NCM is compared by its digits alone, so 8471.30.12 finds 84713012, and the lowest class
    // id wins among duplicates. A supplier that is not found gives no PE row, hence no row at all,
    // and the code's defaults below take over.
    c.SQL() << QStringLiteral("SELECT P.ALIQUOTA_PIS, P.ALIQUOTA_COFINS, S.CODIGO_TIPO_TRIBUTACAO, S.INCIDE_CUSTO_MEDIO")
            << QStringLiteral("  FROM (SELECT CF.ID_CLASSIFICACAO_FISCAL FROM VORNA_FIS.CLASSIFICACAO_FISCAL CF")
            << QStringLiteral("         WHERE REGEXP_REPLACE(COALESCE(CF.CODIGO_NCM, ''), '[^0-9]', '', 'g') =")
            << QStringLiteral("               REGEXP_REPLACE(COALESCE(CAST(:NCM AS varchar), ''), '[^0-9]', '', 'g')")
            << QStringLiteral("         ORDER BY CF.ID_CLASSIFICACAO_FISCAL LIMIT 1) CL")
            << QStringLiteral("  JOIN (SELECT CASE WHEN E.TIPO_ENTIDADE = 'J' THEN 'J' ELSE 'F' END AS PESSOA")
            << QStringLiteral("          FROM VORNA_MAT.FORNECEDOR F JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE")
            << QStringLiteral("         WHERE F.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS numeric)) PE ON TRUE")
            << QStringLiteral("  JOIN (SELECT 'J' AS PESSOA, ID_CLASSIFICACAO_FISCAL, CODIGO_NATUREZA_OPERACAO,")
            << QStringLiteral("               CODIGO_SITUACAO_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS")
            << QStringLiteral("          FROM VORNA_FIS.CLASSIFICACAO_FISCAL_PC")
            << QStringLiteral("        UNION ALL SELECT 'F', ID_CLASSIFICACAO_FISCAL, CODIGO_NATUREZA_OPERACAO,")
            << QStringLiteral("               CODIGO_SITUACAO_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS")
            << QStringLiteral("          FROM VORNA_FIS.CLASSIFICACAO_FISCAL_PC_FISICA) P")
            << QStringLiteral("    ON P.PESSOA = PE.PESSOA AND P.ID_CLASSIFICACAO_FISCAL = CL.ID_CLASSIFICACAO_FISCAL")
            << QStringLiteral("   AND P.CODIGO_NATUREZA_OPERACAO = CAST(:CFOP AS numeric)")
            << QStringLiteral("   AND P.CODIGO_SITUACAO_PIS_COFINS = CAST(:CODIGO AS varchar)")
            << QStringLiteral("  LEFT JOIN VORNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S")
            << QStringLiteral("    ON S.CODIGO_SITUACAO_PIS_COFINS = P.CODIGO_SITUACAO_PIS_COFINS")
            << QStringLiteral(" ORDER BY P.CODIGO_NATUREZA_OPERACAO LIMIT 1");
    c.ParamByName(QStringLiteral("NCM")).SetAsString(ncm);
    c.ParamByName(QStringLiteral("FORNECEDOR")).SetValue(QVariant::fromValue(fornecedor));
    c.ParamByName(QStringLiteral("CFOP")).SetAsCurrency(cfop);
    c.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo);
    c.Open();
    if (!c.IsEmpty()) {
        PropostaPisCofins p;
        p.daClasse = true;
        p.aliquotaPis = Num(c, "ALIQUOTA_PIS");
        p.aliquotaCofins = Num(c, "ALIQUOTA_COFINS");
        p.creditaCusto = Int(c, "CODIGO_TIPO_TRIBUTACAO") == 1 && Int(c, "INCIDE_CUSTO_MEDIO") == 1;
        return p;
    }
    // the code's defaults by the company's regime
    data::TQuery d;
    // The company comes by a left join, so one that is not found counts as regime 1, like an empty
    // regime. Only an unknown code leaves this query empty and yields no proposal.
    d.SQL() << QStringLiteral("SELECT S.CODIGO_TIPO_TRIBUTACAO, S.INCIDE_CUSTO_MEDIO,")
            << QStringLiteral("  CASE WHEN COALESCE(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_PIS_NAO_CUMULATIVO")
            << QStringLiteral("       ELSE S.ALIQ_PIS_CUMULATIVO END AS ALIQUOTA_PIS,")
            << QStringLiteral("  CASE WHEN COALESCE(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_COFINS_NAO_CUMULATIVO")
            << QStringLiteral("       ELSE S.ALIQ_COFINS_CUMULATIVO END AS ALIQUOTA_COFINS,")
            << QStringLiteral("  S.POSSUI_EXCECAO_BASE_PIS_COFINS, S.DEDUZ_ICMS_BASE_PIS, S.DEDUZ_ICMS_BASE_COFINS,")
            << QStringLiteral("  S.DEDUZ_FECP_BASE_PIS, S.DEDUZ_FECP_BASE_COFINS")
            << QStringLiteral("  FROM VORNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S")
            << QStringLiteral("  LEFT JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)")
            << QStringLiteral(" WHERE S.CODIGO_SITUACAO_PIS_COFINS = CAST(:CODIGO AS varchar)");
    d.ParamByName(QStringLiteral("EMPRESA")).SetValue(QVariant::fromValue(empresa));
    d.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo);
    d.Open();
    if (d.IsEmpty()) return std::nullopt;
    PropostaPisCofins p;
    p.aliquotaPis = Num(d, "ALIQUOTA_PIS");
    p.aliquotaCofins = Num(d, "ALIQUOTA_COFINS");
    p.creditaCusto = Int(d, "CODIGO_TIPO_TRIBUTACAO") == 1 && Int(d, "INCIDE_CUSTO_MEDIO") == 1;
    p.possuiExcecao = Int(d, "POSSUI_EXCECAO_BASE_PIS_COFINS");
    p.deduzIcmsPis = Int(d, "DEDUZ_ICMS_BASE_PIS");
    p.deduzIcmsCofins = Int(d, "DEDUZ_ICMS_BASE_COFINS");
    p.deduzFecpPis = Int(d, "DEDUZ_FECP_BASE_PIS");
    p.deduzFecpCofins = Int(d, "DEDUZ_FECP_BASE_COFINS");
    return p;
}

} // namespace tributositem
