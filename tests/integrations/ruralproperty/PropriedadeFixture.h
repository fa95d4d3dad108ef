// The rural property screen on a database of its own: the entity fixture's
// settings, cities and postal codes, two companies, producer 9001 (a firm)
// with property 701 in Mato Grosso and its distance to company 1, opened
// through the edit entry on a property query as the client record's is. The
// dialogs it shows are answered by `dialogo`; the shell's actions recorded.
#pragma once

#include "entities/core/EntidadeFixture.h"
#include "entities/core/TelaPropriedadeRural.h"
#include "integrations/ruralproperty/U_PropriedadeRuralDetalhe.h"
#include "platform/os/Shell.h"

#include <QTemporaryDir>
#include <QUrl>

namespace propriedadeteste {

using namespace ui;
using entidadeteste::Clica;
using entidadeteste::Fecha;

inline void LimpaPropriedades() {
    for (const char *t : {"vorna_pec.ordem_compra_monitoramento", "vorna_pec.propriedade_rural_documentos",
                          "vorna_pec.propriedade_rural_distancia", "vorna_pec.ordem_compra_gado",
                          "vorna_pec.propriedade_rural", "vorna_pec.parametro_ordem_compra_gado"})
        testdb::Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
}

// Property 701 of entity 9001 and its distance 801 to company 1.
inline void SemeiaPropriedade() {
    LimpaPropriedades();
    testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'FRIGORIFICO UM LTDA'), "
                 "(2, 'FRIGORIFICO DOIS LTDA') ON CONFLICT (codigo_empresa) DO UPDATE SET razao_social = "
                 "EXCLUDED.razao_social");
    testdb::Exec("INSERT INTO vorna_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cep, endereco,"
                 " numero, bairro, cidade, uf, numero_car, destino_animal_morto) VALUES (701, 'FAZENDA ALFA', 9001, "
                 "'78005-100', 'RUA BARÃO DE MELGAÇO', '10', 'CENTRO', 'Cuiabá', 'MT', 'MT-5103403-ALFA', 'E')");
    testdb::Exec("INSERT INTO vorna_pec.propriedade_rural_distancia VALUES (801, 701, 1, 100, 20)");
    testdb::Exec("UPDATE vorna.config_vorna SET nomenclatura_insc_produtor = NULL");
}

class PropriedadeFixture : public entidadeteste::EntidadeFixture {
protected:
    void SetUp() override {
        EntidadeFixture::SetUp();
        SemeiaPropriedade();
        ASSERT_TRUE(pasta.isValid());
        os::DefineAcoesShell({[this](const QString &a) {
                                  abertos << a;
                                  return true;
                              },
                              [](const QString &) { return true; },
                              [this](const QUrl &u) {
                                  navegados << u.toString();
                                  return true;
                              }});
    }
    void TearDown() override {
        os::DefineAcoesShell({});
        EntidadeFixture::TearDown();
    }
    // Opens the screen on property `id` through the edit entry, lets
    // `trabalha` act as the user and closes it as the close box does (the
    // close question answered by what `trabalha` scripted); `fechou` tells
    // whether it closed.
    void Abre(qint64 id, const std::function<void(TF_PropriedadeRuralDetalhe *)> &trabalha, bool *fechou = nullptr) {
        data::TQuery q;
        data::TUpdateSQL u;
        entidade::PreparaConsultaPropriedades(&q, &u, false);
        q.ParamByName("ID_PROPRIEDADE_RURAL").SetValue(id);
        q.Open();
        auto *f = dynamic_cast<TF_PropriedadeRuralDetalhe *>(entidade::CriaTelaPropriedade(nullptr));
        ASSERT_NE(f, nullptr);
        dlg.OnModal = [&](TCustomForm *form) {
            if (form != f) {
                if (dialogo) dialogo(form);
                return;
            }
            trabalha(f);
            const bool fechado = Fecha(f);
            if (fechou) *fechou = fechado;
            if (!fechado) {
                dlg.Answer(mrNo);
                f->SetModalResult(mrCancel);
            }
        };
        f->AlteraRegistro(&q);
        dlg.OnModal = nullptr;
        f->Free();
    }
    QString Arquivo(const QString &nome, const QByteArray &conteudo) {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        return caminho;
    }
    ScriptedDialogs dlg;
    std::function<void(TCustomForm *)> dialogo;
    QTemporaryDir pasta;
    QStringList abertos, navegados;
};

} // namespace propriedadeteste
