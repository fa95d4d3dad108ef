-- Receivable titles with their client, kind and open amount, for the screens
-- that pick titles (collection instructions).
CREATE OR REPLACE VIEW vorna_fin.v_titulo_receber AS
  SELECT t.*, t.sequencial_titulo_receber AS chave, c.razao_social AS razao_social_cliente,
         e.codigo_especie, e.descricao AS descricao_especie_titulo, i.descricao AS descricao_indice,
         pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, vorna.data_servidor()) AS valor_aberto
    FROM vorna_fin.titulo_receber t
    LEFT JOIN vorna_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
    LEFT JOIN vorna_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
    LEFT JOIN vorna_fin.indice i ON i.codigo_indice = t.codigo_indice;
