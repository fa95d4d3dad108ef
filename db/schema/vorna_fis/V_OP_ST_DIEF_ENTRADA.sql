-- The DIEF ST operations an entry may declare, by the CFOP's nature type
-- ("DE" inside the state, "FE" from another) and whether the item carries
-- ICMS-ST (COM_ST 1).
CREATE OR REPLACE VIEW vorna_fis.v_op_st_dief_entrada AS
SELECT v.codigo, v.descricao, v.tipo_natureza, v.com_st
  FROM (VALUES (1, 'Entrada com substituição tributária', 'DE', 1),
               (1, 'Entrada com substituição tributária', 'FE', 1),
               (2, 'Entrada interestadual com antecipação', 'FE', 0),
               (3, 'Entrada isenta ou não tributada', 'DE', 0),
               (3, 'Entrada isenta ou não tributada', 'FE', 0),
               (4, 'Entrada com diferimento', 'DE', 0),
               (4, 'Entrada com diferimento', 'FE', 0),
               (5, 'Outras entradas sem substituição', 'DE', 0),
               (5, 'Outras entradas sem substituição', 'FE', 0))
       AS v (codigo, descricao, tipo_natureza, com_st);
