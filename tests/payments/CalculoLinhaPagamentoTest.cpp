// The write-off line: conversion, additions, discounts and net, in cents.
#include "payments/CalculoLinhaPagamento.h"

#include <gtest/gtest.h>

using namespace pagamentos;
using data::Currency;

namespace {

Currency R(const char *t) { return Currency::Parse(QString::fromLatin1(t)); }
QDate D(const char *t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

struct Caso {
    const char *nome;
    EncargosTitulo titulo;
    ChavesLinha chaves;
    const char *fator;
    const char *fatorValor;
    const char *dataPagamento;
    qint64 bruto, acrescimo1, acrescimo2, desconto1, desconto2, liquido;   // cents
};

EncargosTitulo Titulo(const char *aberto) {
    EncargosTitulo t;
    t.valor = R(aberto);
    t.valorAberto = R(aberto);
    return t;
}


} // namespace

TEST(CalculoLinhaPagamento, TabelaDeCasos) {
    std::vector<Caso> casos;
    auto add = [&](Caso c) { casos.push_back(std::move(c)); };

    {   // Nothing to add or discount.
        Caso c{"simples", Titulo("1500.00"), {}, "1", "1", "26/12/2026", 150000, 0, 0, 0, 0, 150000};
        add(c);
    }
    {   // 16 days late: fine and 16 x 1,50 of late charge to addition 1.
        Caso c{"atraso multa e mora", Titulo("2000.00"), {}, "1", "1", "26/12/2026", 200000, 6400, 0, 0, 0, 206400};
        c.titulo.multa = R("40.00");
        c.titulo.moraDiaria = R("1.50");
        c.titulo.diasAtraso = 16;
        c.chaves.multa[0] = c.chaves.mora[0] = true;
        add(c);
    }
    {   // Both fine switches: the fine goes to both additions.
        Caso c{"multa nas duas", Titulo("2000.00"), {}, "1", "1", "26/12/2026", 200000, 4000, 4000, 0, 0, 208000};
        c.titulo.multa = R("40.00");
        c.titulo.diasAtraso = 3;
        c.chaves.multa[0] = c.chaves.multa[1] = true;
        add(c);
    }
    {   // Not late (0 days): no fine, no late charge, but the interest counts.
        Caso c{"sem atraso com juros", Titulo("1000.00"), {}, "1", "1", "26/12/2026", 100000, 1000, 0, 0, 0, 101000};
        c.titulo.multa = R("40.00");
        c.titulo.moraDiaria = R("2.00");
        c.titulo.valorJuros = R("10.00");
        c.titulo.diasAtraso = 0;
        c.chaves.multa[0] = c.chaves.mora[0] = true;
        add(c);
    }
    {   // Before the due date the late charge is negative: it must not count.
        Caso c{"dias negativos", Titulo("1000.00"), {}, "1", "1", "26/12/2026", 100000, 0, 0, 0, 0, 100000};
        c.titulo.moraDiaria = R("2.00");
        c.titulo.diasAtraso = -5;
        c.chaves.mora[0] = true;
        add(c);
    }
    {   // Expenses and slip fee go together to addition 2.
        Caso c{"despesas e taxa", Titulo("300.00"), {}, "1", "1", "26/12/2026", 30000, 0, 750, 0, 0, 30750};
        c.titulo.despesas = R("5.00");
        c.titulo.taxaBoleto = R("2.50");
        c.chaves.outros[1] = true;
        add(c);
    }
    {   // 2 % until 31/12 on 1.200,00, 20 days early x 0,50, rebate to discount 2.
        Caso c{"descontos na data", Titulo("1200.00"), {}, "1", "1", "26/12/2026", 120000, 0, 0, 3400, 3000, 113600};
        c.titulo.desconto = R("2.00");
        c.titulo.tipoDesconto = "P";
        c.titulo.dataDesconto = D("31/12/2026");
        c.titulo.descontoDiario = R("0.50");
        c.titulo.dataVencimentoOriginal = D("15/01/2027");
        c.titulo.abatimento = R("30.00");
        c.chaves.descontoAte[0] = c.chaves.descontoDiario[0] = c.chaves.abatimento[1] = true;
        add(c);
    }
    {   // The day after the discount date: only the daily discount (14 days).
        Caso c{"depois da data", Titulo("1200.00"), {}, "1", "1", "01/01/2027", 120000, 0, 0, 700, 0, 119300};
        c.titulo.desconto = R("2.00");
        c.titulo.tipoDesconto = "P";
        c.titulo.dataDesconto = D("31/12/2026");
        c.titulo.descontoDiario = R("0.50");
        c.titulo.dataVencimentoOriginal = D("15/01/2027");
        c.chaves.descontoAte[0] = c.chaves.descontoDiario[0] = true;
        add(c);
    }
    {   // On the discount date itself and on the original due date: the
        // discount holds, the daily discount adds zero.
        Caso c{"no dia", Titulo("1000.00"), {}, "1", "1", "15/01/2027", 100000, 0, 0, 2000, 0, 98000};
        c.titulo.desconto = R("20.00");
        c.titulo.tipoDesconto = "V";
        c.titulo.dataDesconto = D("15/01/2027");
        c.titulo.descontoDiario = R("0.50");
        c.titulo.dataVencimentoOriginal = D("15/01/2027");
        c.chaves.descontoAte[0] = c.chaves.descontoDiario[0] = true;
        add(c);
    }
    {   // No discount date: no discount until a date.
        Caso c{"sem data de desconto", Titulo("1000.00"), {}, "1", "1", "26/12/2026", 100000, 0, 0, 0, 0, 100000};
        c.titulo.desconto = R("20.00");
        c.titulo.tipoDesconto = "V";
        c.chaves.descontoAte[0] = true;
        add(c);
    }
    {   // A fixed discount adds to the rebate of the same slot.
        Caso c{"fixo soma ao abatimento", Titulo("1000.00"), {}, "1", "1", "26/12/2026", 100000, 0, 0, 8000, 0, 92000};
        c.titulo.desconto = R("50.00");
        c.titulo.tipoDesconto = "V";
        c.titulo.dataDesconto = D("31/12/2026");
        c.titulo.abatimento = R("30.00");
        c.chaves.descontoAte[0] = c.chaves.abatimento[0] = true;
        add(c);
    }
    {   // Dollars at the contracted rate 5,10: gross and a fixed discount converted.
        Caso c{"dolar com cambio fechado", Titulo("1000.00"), {}, "5.10", "5.10", "26/12/2026", 510000, 0, 0, 5100, 0,
               504900};
        c.titulo.desconto = R("10.00");
        c.titulo.tipoDesconto = "V";
        c.titulo.dataDesconto = D("31/12/2026");
        c.chaves.descontoAte[0] = true;
        add(c);
    }
    {   // A converted half cent goes to the even cent.
        Caso c{"meio centavo par", Titulo("0.05"), {}, "0.5", "0.5", "26/12/2026", 2, 0, 0, 0, 0, 2};
        add(c);
        Caso d{"meio centavo impar", Titulo("0.15"), {}, "0.5", "0.5", "26/12/2026", 8, 0, 0, 0, 0, 8};
        add(d);
    }
    {   // Open value 0: the face value at the factor of the title's own index.
        Caso c{"aberto zero", Titulo("100.00"), {}, "3", "2", "26/12/2026", 20000, 0, 0, 0, 0, 20000};
        c.titulo.valorAberto = Currency();
        add(c);
    }
    {   // Both discount switches: 5 % of 200,00 in each slot.
        Caso c{"cinco por cento nas duas", Titulo("200.00"), {}, "1", "1", "26/12/2026", 20000, 0, 0, 1000, 1000, 18000};
        c.titulo.desconto = R("5.00");
        c.titulo.tipoDesconto = "P";
        c.titulo.dataDesconto = D("31/12/2026");
        c.chaves.descontoAte[0] = c.chaves.descontoAte[1] = true;
        add(c);
    }

    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const LinhaCalculada l = CalculaLinha(c.titulo, c.chaves, QString::fromLatin1(c.fator),
                                              QString::fromLatin1(c.fatorValor), D(c.dataPagamento));
        EXPECT_EQ(l.bruto.Cents(), c.bruto);
        EXPECT_EQ(l.acrescimo[0].Cents(), c.acrescimo1);
        EXPECT_EQ(l.acrescimo[1].Cents(), c.acrescimo2);
        EXPECT_EQ(l.desconto[0].Cents(), c.desconto1);
        EXPECT_EQ(l.desconto[1].Cents(), c.desconto2);
        EXPECT_EQ(l.liquido.Cents(), c.liquido);
        // Every amount of a line is whole cents.
        EXPECT_EQ(l.liquido, l.liquido.Redonda());
    }
}

TEST(CalculoLinhaPagamento, TextoDosValores) {
    struct {
        const char *valor;
        const char *texto;
    } casos[] = {{"0", "0,00"}, {"1234567.8", "1.234.567,80"}, {"-1000", "-1.000,00"}, {"999.99", "999,99"},
                 {"1000000000", "1.000.000.000,00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(FormataValor(R(c.valor)), QString::fromLatin1(c.texto));
        Currency lido;
        ASSERT_TRUE(LeValor(QString::fromLatin1(c.texto), lido));
        EXPECT_EQ(lido, R(c.valor));
    }
    Currency v;
    EXPECT_FALSE(LeValor(QStringLiteral("12a,00"), v));
    EXPECT_FALSE(LeValor(QString(), v));
}
