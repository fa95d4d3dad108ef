// A column's name as a caption, where a screen lists columns the statement
// chose ("NUMERO_TITULO_BANCO" -> "Número Título Banco"), and the test that a
// text on the screen is a raw column name.
#pragma once

#include <QString>

namespace ui {

QString LegendaCampo(const QString &fieldName);
// "CODIGO_EMPRESA", "Numero_Titulo", "nome_fantasia": a name as the database
// spells it, not a caption.
bool PareceNomeDeCampo(const QString &text);

} // namespace ui
