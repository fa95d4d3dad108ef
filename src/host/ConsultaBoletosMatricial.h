// The host's slip query for the matrix-printer slip forms: the titles in key
// 10 of VORNA.CLAUSULA_IN in key order, one row each, the first slip number
// given as :NUMERO_PRIMEIRO_BOLETO, with the payer's billing address, the
// issuing company's CNPJ and the collection kind's minimum amount, fee and
// remark.
#pragma once

#include <QString>

QString SqlBoletosMatricial();
